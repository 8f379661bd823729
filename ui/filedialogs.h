#pragma once

// The seams for the dialogs around design files: the question before a changed design is
// closed or replaced, the information box after a file was read with changes, and the file
// dialogs that choose a design to open, a name to save under or a folder to export into. Tests
// replace them, so that no modal dialog ever blocks them; errors go through the error box
// (ui/errorbox.h).

#include <QString>
#include <functional>

class QWidget;

namespace ferolan {

enum class UnsavedAnswer { Save, Discard, Cancel };

struct FileDialogHandlers {
    // fileName: the name of the design's file, as the title shows it.
    std::function<UnsavedAnswer(QWidget* parent, const QString& fileName)> askToSave;
    std::function<void(QWidget* parent, const QString& text)> inform;
    // folder: where the dialog opens. Returns the chosen file, or nothing when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> chooseToOpen;
    // proposed: the file the dialog proposes. Returns the chosen name as typed (the caller
    // adds the extension), or nothing when cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> chooseToSave;
    // folder: where the dialog opens. Returns the chosen folder to export into, or nothing
    // when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> chooseExportFolder;
};

// Empty handlers restore the standard dialogs.
void SetFileDialogHandlers(FileDialogHandlers handlers);

// "Speichern", "Verwerfen", "Abbrechen".
UnsavedAnswer AskToSaveChanges(QWidget* parent, const QString& fileName);
void ShowInformationBox(QWidget* parent, const QString& text);
QString ChooseDesignToOpen(QWidget* parent, const QString& folder);
QString ChooseDesignToSave(QWidget* parent, const QString& proposed);
QString ChooseExportFolder(QWidget* parent, const QString& folder);

}  // namespace ferolan

/*
 * Each dialog function first looks for a matching handler in one shared, function-local
 * FileDialogHandlers and, when that handler is set, forwards its arguments and returns its result
 * without showing anything. Otherwise it runs a modal Qt dialog whose texts go through the
 * FileDialogs translation context. SetFileDialogHandlers replaces the shared set as a whole, so it
 * can be called before or between any of the dialog calls.
 */
#include "ui/filedialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "files/designfile.h"

namespace ferolan {
namespace {

// Holds no state; it only gives the dialog strings the translation context "FileDialogs".
class FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
  public:
    static QString DesignFilter() { return tr("Ferolan-Entwurf (*.ferolan)"); }
    static QString AllFilesFilter() { return tr("Alle Dateien (*)"); }
};

// Built on first use with all five handlers empty, so each function shows its Qt dialog until
// handlers are set.
FileDialogHandlers& Handlers() {
    static FileDialogHandlers handlers;
    return handlers;
}

}  // namespace

void SetFileDialogHandlers(FileDialogHandlers handlers) {
    // All five handlers are replaced together; one left empty in the argument brings back the
    // standard dialog for that call only.
    Handlers() = std::move(handlers);
}

UnsavedAnswer AskToSaveChanges(QWidget* parent, const QString& fileName) {
    // A set handler takes the place of the message box entirely.
    if (Handlers().askToSave) return Handlers().askToSave(parent, fileName);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ferolan"),
                    FileDialogs::tr("Der Entwurf %1 wurde geändert. Sollen die Änderungen "
                                    "gespeichert werden?")
                        .arg(fileName),
                    QMessageBox::NoButton, parent);
    // Qt's own button texts would be English until its translations are loaded.
    QPushButton* save = box.addButton(FileDialogs::tr("Speichern"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(FileDialogs::tr("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(FileDialogs::tr("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Anything but Save or Discard ends as Cancel, including Escape, which clicks the Cancel
    // button.
    if (box.clickedButton() == save) return UnsavedAnswer::Save;
    if (box.clickedButton() == discard) return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

void ShowInformationBox(QWidget* parent, const QString& text) {
    if (Handlers().inform) {
        Handlers().inform(parent, text);
        return;
    }
    QMessageBox::information(parent, QStringLiteral("Ferolan"), text);
}

QString ChooseDesignToOpen(QWidget* parent, const QString& folder) {
    if (Handlers().chooseToOpen) return Handlers().chooseToOpen(parent, folder);
    // ";;" separates the two filters, so the user can switch from design files to all files.
    return QFileDialog::getOpenFileName(
        parent, FileDialogs::tr("Entwurf öffnen"), folder,
        FileDialogs::DesignFilter() + QStringLiteral(";;") + FileDialogs::AllFilesFilter());
}

QString ChooseDesignToSave(QWidget* parent, const QString& proposed) {
    if (Handlers().chooseToSave) return Handlers().chooseToSave(parent, proposed);
    QFileDialog dialog(parent, FileDialogs::tr("Entwurf speichern unter"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(FileDialogs::DesignFilter());
    // So that the dialog asks before replacing the file the extension will name.
    dialog.setDefaultSuffix(
        QString::fromLatin1(kDesignExtension.data(), qsizetype(kDesignExtension.size())));
    // Prefills the name field with the proposed file.
    dialog.selectFile(proposed);
    // Cancelling, or accepting with no file selected, returns an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString ChooseExportFolder(QWidget* parent, const QString& folder) {
    if (Handlers().chooseExportFolder) return Handlers().chooseExportFolder(parent, folder);
    // Qt returns an empty string when the user cancels.
    return QFileDialog::getExistingDirectory(
        parent, FileDialogs::tr("Ordner für das KiCad-Projekt"), folder);
}

}  // namespace ferolan

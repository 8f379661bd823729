#pragma once

// Design files around a test window: a folder of its own for the files, settings of its own
// (the recent designs), and the dialogs of ui/filedialogs.h answered from a script and
// recorded, so that no dialog blocks and each test sees exactly what it was asked.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "ui/application.h"
#include "ui/designfileio.h"
#include "ui/designfiles.h"
#include "ui/filedialogs.h"
#include "ui/form1.h"

namespace ferolan::testing {

class DesignFileFixture {
  public:
    DesignFileFixture() {
        Application::SetNames();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        FileDialogHandlers handlers;
        handlers.askToSave = [this](QWidget*, const QString& fileName) {
            questions.append(fileName);
            // Without a scripted answer the question is cancelled, which the test then sees.
            return answers.isEmpty() ? UnsavedAnswer::Cancel : answers.takeFirst();
        };
        handlers.inform = [this](QWidget*, const QString& text) { informations.append(text); };
        handlers.chooseToOpen = [this](QWidget*, const QString& folder) {
            openDialogFolders.append(folder);
            return fileToOpen;
        };
        handlers.chooseToSave = [this](QWidget*, const QString& proposed) {
            saveDialogProposals.append(proposed);
            return nameToSave;
        };
        handlers.chooseExportFolder = [this](QWidget*, const QString& folder) {
            exportDialogFolders.append(folder);
            return exportFolder;
        };
        SetFileDialogHandlers(std::move(handlers));
    }

    ~DesignFileFixture() { SetFileDialogHandlers({}); }

    DesignFileFixture(const DesignFileFixture&) = delete;
    DesignFileFixture& operator=(const DesignFileFixture&) = delete;

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString folder() const { return folder_.path(); }

    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }

    // A design file written as the window writes it.
    QString write(const QString& name, const DesignState& state) const {
        const QString error = SaveDesignFile(path(name), state);
        if (!error.isEmpty()) qFatal("%s", qPrintable(error));
        return path(name);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The title as the desktop shows it: the modified mark in place of "[*]".
    static QString shownTitle(const TForm1& form) { return form.windowHandle()->title(); }

    QList<UnsavedAnswer> answers;  // the next answers to the question, in order
    QStringList questions;         // the file names the question named
    QStringList informations;
    QString fileToOpen;  // what the open dialog returns
    QString nameToSave;  // what the save dialog returns
    QStringList openDialogFolders;
    QStringList saveDialogProposals;
    QString exportFolder;  // what the export dialog returns
    QStringList exportDialogFolders;

  private:
    QTemporaryDir folder_;
    QTemporaryDir settings_;
};

}  // namespace ferolan::testing

#pragma once

// Design files in the window: Open, Save, Save As and the recent designs on the window's menu
// button, a file dropped on the window, and a file given on the command line. While a design
// from a file is open, the title names the file and is marked once the user changes the
// design; before such a changed design is closed or replaced, the program asks whether to
// save it. A window without a file behaves exactly as designed: its title reads "Ferolan" and
// closing it asks nothing.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QMimeData;

namespace ferolan {

class TForm1;

class DesignFiles : public QObject {
    Q_OBJECT
  public:
    // Adds the file items to the window's menu and watches the window for changes, drops and
    // its closing.
    explicit DesignFiles(TForm1& form);

    // The file of the design the window shows, or nothing.
    QString FilePath() const { return path_; }

    // Opens a design file, once a changed design may be replaced. False when the user
    // cancelled or the file cannot be opened (an error box says why, the window stays as it
    // was).
    bool Open(const QString& path);
    // Saves to the design's file, or asks for one as Save As does. False when the user
    // cancelled or the file cannot be written (an error box says why).
    bool Save();
    bool SaveAs();
    // True when the design may be closed or replaced: it has no file, is unchanged, or the
    // user chose to save it (and it was saved) or to discard the changes.
    bool MayReplaceDesign();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createActions();
    void acceptDroppedFiles();
    void chooseAndOpen();
    void listRecentDesigns();
    bool load(const QString& path);
    bool writeTo(const QString& path);
    void nameWindowAfter(const QString& path);
    void markChanged();
    QString dialogFolder() const;
    static QString DroppedFile(const QMimeData* data);

    TForm1& form_;
    QString path_;
    QMenu* recentMenu_ = nullptr;
};

}  // namespace ferolan

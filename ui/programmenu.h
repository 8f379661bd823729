#pragma once

// The window's one menu button: "Menü", placed in the free space above the schematic, opening a
// drop-down menu of what lies beyond the designed window (design files, the report, the
// language). It takes no Tab stop, so the window's focus order stays as designed; Alt+M opens
// it from the keyboard. The menu's actions also live on the window, so their shortcuts work
// while the menu is closed.

#include <QToolButton>

class QMenu;

namespace ferolan {

class ProgramMenu : public QToolButton {
    Q_OBJECT
  public:
    explicit ProgramMenu(QWidget* window);

    QMenu* Menu() const { return menu_; }
    // Adds an item to the menu and its shortcut to the window.
    void AddItem(QAction* action);
    void AddSeparator();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();

    QMenu* menu_;
};

}  // namespace ferolan

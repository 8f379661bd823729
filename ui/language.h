#pragma once

// The language of the window: German, the designed interface, or English. The window starts in
// the language chosen in its menu, which the settings remember, or else in the language of the
// environment (engine/translation.h). Choosing another in the menu switches every open window
// at once: each widget hears of it as a QEvent::LanguageChange and sets its texts again.

#include <QObject>

class QAction;

#include "engine/translation.h"

namespace ferolan {

class TForm1;

// The language remembered from the menu, if any.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);

// The language the window starts in.
Language StartLanguage();

// Shows the program in `language`: for English the translation of the window's texts and of
// the plain C++ texts; for German Qt's own German texts (its file and print dialogs, the edit
// menus), which it loads from the system when they are installed. German needs nothing else, as
// the sources are German.
void ApplyLanguage(Language language);
Language CurrentLanguage();

// The submenu "Sprache" of the window's menu: Deutsch and English, the current one checked.
class LanguageMenu : public QObject {
    Q_OBJECT
  public:
    explicit LanguageMenu(TForm1& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void retranslate();

    QAction* submenu_;
};

}  // namespace ferolan

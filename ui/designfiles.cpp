#include "ui/designfiles.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "ui/designfileio.h"
#include "ui/errorbox.h"
#include "ui/filedialogs.h"
#include "ui/form1.h"
#include "ui/programmenu.h"
#include "ui/recentdesigns.h"

namespace ferolan {
namespace {

// A recent design's path is shortened in its middle beyond this width, so that the menu stays
// narrow; its tooltip shows it whole.
constexpr int kWidestRecentEntry = 420;

// "[*]" in a title is Qt's place for the modified mark; in a file name it is text.
QString AsTitleText(const QString& fileName) {
    return QString(fileName).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString HomeAsTilde(const QString& path) {
    const QString home = QDir::homePath();
    if (path.startsWith(home + u'/')) return u'~' + path.mid(home.size());
    return path;
}

}  // namespace

DesignFiles::DesignFiles(TForm1& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("DesignFiles"));
    createActions();
    acceptDroppedFiles();
    form_.installEventFilter(this);
    connect(&form_, &TForm1::DesignChanged, this, &DesignFiles::markChanged);
}

void DesignFiles::createActions() {
    ProgramMenu* menu = form_.Menu();
    const auto add = [this, menu](const char* name, const QString& text, QKeyCombination keys,
                                  auto handler) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
        menu->AddItem(action);
    };
    add("ac_open", tr("&Öffnen…"), Qt::CTRL | Qt::Key_O, [this] { chooseAndOpen(); });

    recentMenu_ = new QMenu(tr("&Zuletzt geöffnet"), menu->Menu());
    recentMenu_->setObjectName(QStringLiteral("mn_recent"));
    recentMenu_->setToolTipsVisible(true);
    menu->AddItem(recentMenu_->menuAction());
    // The list is read when the menu opens, not while the window starts.
    connect(menu->Menu(), &QMenu::aboutToShow, this, &DesignFiles::listRecentDesigns);

    add("ac_save", tr("&Speichern"), Qt::CTRL | Qt::Key_S, [this] { Save(); });
    add("ac_save_as", tr("Speichern &unter…"), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
        [this] { SaveAs(); });
    menu->AddSeparator();
}

// Anywhere on the window, also over a series box, whose text field would take the file's name
// as text.
void DesignFiles::acceptDroppedFiles() {
    form_.setAcceptDrops(true);
    for (QWidget* child : form_.findChildren<QWidget*>()) {
        if (child->acceptDrops()) child->installEventFilter(this);
    }
}

bool DesignFiles::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Close:
            if (watched != &form_ || MayReplaceDesign()) return false;
            event->ignore();
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DroppedFile(drag->mimeData()).isEmpty()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // Opening may ask a question; the drag ends first, so the file manager is not held.
            QTimer::singleShot(0, this, [this, path] { Open(path); });
            return true;
        }
        default:
            return false;
    }
}

// One local file; anything else (text, links, several files) is no design to open.
QString DesignFiles::DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return {};
    return urls.constFirst().toLocalFile();
}

bool DesignFiles::MayReplaceDesign() {
    if (path_.isEmpty() || !form_.isWindowModified()) return true;
    switch (AskToSaveChanges(&form_, QFileInfo(path_).fileName())) {
        case UnsavedAnswer::Save:
            return Save();
        case UnsavedAnswer::Discard:
            return true;
        case UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

bool DesignFiles::Open(const QString& path) {
    return MayReplaceDesign() && load(path);
}

// The question comes before the file dialog, as the user expects it on choosing Open.
void DesignFiles::chooseAndOpen() {
    if (!MayReplaceDesign()) return;
    const QString path = ChooseDesignToOpen(&form_, dialogFolder());
    if (!path.isEmpty()) load(path);
}

bool DesignFiles::load(const QString& path) {
    const LoadedDesign loaded = LoadDesignFile(path);
    if (!loaded.state) {
        ShowErrorBox(&form_, loaded.error);
        return false;
    }
    form_.SetState(*loaded.state);
    nameWindowAfter(path);  // also clears the mark the design's showing may have set
    RememberDesign(path);
    if (!loaded.notes.isEmpty()) {
        QString text = tr("Der Entwurf %1 wurde geöffnet; dabei wurde Folgendes angepasst oder "
                          "übergangen:")
                           .arg(QFileInfo(path).fileName());
        for (const QString& note : loaded.notes) text += QStringLiteral("\n• ") + note;
        ShowInformationBox(&form_, text);
    }
    return true;
}

bool DesignFiles::Save() {
    return path_.isEmpty() ? SaveAs() : writeTo(path_);
}

bool DesignFiles::SaveAs() {
    const QString proposed =
        !path_.isEmpty() ? path_
                         : QDir(dialogFolder()).filePath(WithDesignExtension(tr("Entwurf")));
    const QString chosen = ChooseDesignToSave(&form_, proposed);
    return !chosen.isEmpty() && writeTo(WithDesignExtension(chosen));
}

bool DesignFiles::writeTo(const QString& path) {
    const QString error = SaveDesignFile(path, form_.State());
    if (!error.isEmpty()) {
        ShowErrorBox(&form_, error);
        return false;
    }
    nameWindowAfter(path);
    RememberDesign(path);
    return true;
}

void DesignFiles::nameWindowAfter(const QString& path) {
    path_ = path;
    form_.setWindowTitle(tr("%1[*] — Ferolan").arg(AsTitleText(QFileInfo(path).fileName())));
    form_.setWindowModified(false);
}

void DesignFiles::markChanged() {
    if (!path_.isEmpty()) form_.setWindowModified(true);
}

// The folder of the design's file, else of the design opened or saved last, else home.
QString DesignFiles::dialogFolder() const {
    if (!path_.isEmpty()) return QFileInfo(path_).absolutePath();
    const QStringList recent = RecentDesigns();
    return recent.isEmpty() ? QDir::homePath() : QFileInfo(recent.constFirst()).absolutePath();
}

void DesignFiles::listRecentDesigns() {
    recentMenu_->clear();
    const QStringList recent = RecentDesigns();
    const QFontMetrics metrics(recentMenu_->font());
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString shown = metrics.elidedText(QDir::toNativeSeparators(HomeAsTilde(recent[i])),
                                                 Qt::ElideMiddle, kWidestRecentEntry);
        auto* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(shown).replace(u'&', QLatin1String("&&"))));
        entry->setToolTip(QDir::toNativeSeparators(recent[i]));
        const QString path = recent[i];
        connect(entry, &QAction::triggered, this, [this, path] { Open(path); });
    }
    recentMenu_->menuAction()->setEnabled(!recent.isEmpty());
}

}  // namespace ferolan

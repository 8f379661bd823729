#include "ui/kicadexport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

#include "engine/sentence.h"
#include "files/fileaccess.h"
#include "kicad/kicadproject.h"
#include "kicad/kicadtexts.h"
#include "kicad/projectfolder.h"
#include "ui/designfiles.h"
#include "ui/errorbox.h"
#include "ui/filedialogs.h"
#include "ui/form1.h"
#include "ui/programmenu.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The menu item, its text in the language chosen: an action receives no language change of
// its own, so it watches the window's.
class KicadItem : public QAction {
    Q_DECLARE_TR_FUNCTIONS(KicadItem)

  public:
    explicit KicadItem(TForm1& form) : QAction(&form) {
        setObjectName(QStringLiteral("mi_kicad"));
        retranslate();
        form.installEventFilter(this);
        connect(this, &QAction::triggered, &form, [&form] { ChooseFolderAndExport(form); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) retranslate();
        return QAction::eventFilter(watched, event);
    }

    static void ChooseFolderAndExport(TForm1& form) {
        const QString path = form.Files()->FilePath();
        const QString start = path.isEmpty() ? QDir::homePath() : QFileInfo(path).absolutePath();
        const QString folder = ChooseExportFolder(&form, start);
        if (folder.isEmpty()) return;
        const QString error = ExportKicadProject(form, folder);
        if (!error.isEmpty()) {
            ShowErrorBox(&form, error);
            return;
        }
        ShowInformationBox(&form, tr("Das KiCad-Projekt steht in %1.").arg(folder));
    }

  private:
    void retranslate() { setText(tr("Als &KiCad-Projekt exportieren…")); }
};

}  // namespace

void AddKicadItem(TForm1& form) {
    form.Menu()->AddItem(new KicadItem(form));
}

QString ExportKicadProject(const TForm1& form, const QString& folder) {
    const std::string name = kicad::ProjectName(form.Files()->FilePath().toStdString());
    const kicad::ProjectOutcome project = kicad::MakeProject(form.State(), name);
    if (!project.Made()) {
        QStringList reasons;
        for (const std::string& reason : project.reasons) reasons.append(FromUtf8(reason));
        return reasons.join(QLatin1Char('\n'));
    }
    const std::string target = folder.toStdString();
    if (const FileFailure failure = kicad::WriteProjectFolder(target, project)) {
        return FromUtf8(Filled({kicadtexts::kNotWritten, {target, Reason(failure)}}));
    }
    return {};
}

}  // namespace ferolan

#pragma once

// What the KiCad tests share: a design's project written into a temporary folder, kicad-cli and
// ngspice run on it (each test skips itself where kicad-cli is missing), and the nets of a KiCad
// netlist read back.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <string>

#include "engine/designstate.h"
#include "kicad/kicadproject.h"
#include "kicad/projectfolder.h"
#include "tests/randomstate.h"

namespace ferolan::testing {

inline DesignState PresetState(TConverterMode mode) {
    DesignState state = StartState();
    ChooseMode(state, mode);
    return state;
}

// Designs drawn at random until `count` of them have a project, the same ones on every run;
// every other one in the SOIC-8 package, whose footprints are the surface-mount ones.
inline std::vector<DesignState> RandomProjectStates(int count) {
    std::mt19937 dice(27);
    std::vector<DesignState> states;
    while (static_cast<int>(states.size()) < count) {
        DesignState state = RandomState(dice);
        if (states.size() % 2 == 1) state.facts.package = Package::Soic8;
        if (kicad::MakeProject(state, "random").Made()) states.push_back(state);
    }
    return states;
}

// kicad-cli, or empty where it is not installed.
inline QString KicadCli() {
    return QStandardPaths::findExecutable(QStringLiteral("kicad-cli"));
}

#define SKIP_WITHOUT_KICAD_CLI()                                                \
    do {                                                                        \
        if (ferolan::testing::KicadCli().isEmpty())                             \
            QSKIP("kicad-cli is not installed (Debian: kicad from backports)"); \
    } while (false)

struct Run {
    int status = -1;
    QString out;
};

// Runs a program to its end; its standard and error output together.
inline Run RunProgram(const QString& program, const QStringList& arguments,
                      const QString& configFolder = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!configFolder.isEmpty()) {
        // kicad-cli keeps its settings there instead of the user's: no library table of the
        // machine's changes what it reports.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KICAD_CONFIG_HOME"), configFolder);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(120000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAll());
    return run;
}

// A design's project in a temporary folder, and kicad-cli on its schematic.
class ExportedProject {
  public:
    explicit ExportedProject(const DesignState& state, const std::string& name = "ferolan") {
        const kicad::ProjectOutcome project = kicad::MakeProject(state, name);
        made_ = project.Made();
        if (made_) written_ = !kicad::WriteProjectFolder(Folder().toStdString(), project);
        schematic_ = Folder() + QLatin1Char('/') + QString::fromStdString(name) +
                     QStringLiteral(".kicad_sch");
    }

    bool Written() const { return made_ && written_; }
    QString Folder() const { return folder_.path() + QStringLiteral("/project"); }
    QString Schematic() const { return schematic_; }
    QString Path(const QString& name) const { return folder_.path() + QLatin1Char('/') + name; }

    // kicad-cli with `arguments` on the schematic; the output file is its last argument but one.
    Run Cli(QStringList arguments) const {
        arguments.append(schematic_);
        return RunProgram(KicadCli(), arguments, config_.path());
    }

    QString Read(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }

  private:
    QTemporaryDir folder_;
    QTemporaryDir config_;
    QString schematic_;
    bool made_ = false;
    bool written_ = false;
};

// The nets of a KiCad netlist (kicadsexpr): each net's name and its nodes as "REF.PIN".
inline QMap<QString, QStringList> NetsOf(const QString& netlist) {
    QMap<QString, QStringList> nets;
    static const QRegularExpression netStart(
        QStringLiteral("\\(net \\(code \"[^\"]*\"\\) \\(name \"([^\"]*)\"\\)"));
    static const QRegularExpression node(
        QStringLiteral("\\(node \\(ref \"([^\"]+)\"\\) \\(pin \"([^\"]+)\"\\)"));
    const qsizetype start = netlist.indexOf(QStringLiteral("(nets"));
    if (start < 0) return nets;
    const QString section = netlist.mid(start);
    QRegularExpressionMatchIterator n = netStart.globalMatch(section);
    QList<QRegularExpressionMatch> starts;
    while (n.hasNext()) starts.append(n.next());
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const qsizetype from = starts[k].capturedEnd();
        const qsizetype to = k + 1 < starts.size() ? starts[k + 1].capturedStart() : section.size();
        QStringList nodes;
        QRegularExpressionMatchIterator m = node.globalMatch(section.mid(from, to - from));
        while (m.hasNext()) {
            const QRegularExpressionMatch match = m.next();
            nodes.append(match.captured(1) + QLatin1Char('.') + match.captured(2));
        }
        nodes.sort();
        nets.insert(starts[k].captured(1), nodes);
    }
    return nets;
}

}  // namespace ferolan::testing

Q_DECLARE_METATYPE(ferolan::DesignState)

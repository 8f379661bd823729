// Designs through files in the window: a design saved by one window opens unchanged in
// another; a file that cannot be a design is reported, naming the file and saying why, and
// leaves the window as it was; what reading had to adjust is listed once; and a save that
// fails keeps the old file.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <random>
#include <thread>

#include "designfilefixture.h"
#include "engine/inputtable.h"
#include "tests/randomstate.h"
#include "uitestfixture.h"

using namespace ferolan;
using ferolan::testing::DesignFileFixture;
using ferolan::testing::RandomState;
using ferolan::testing::WindowFixture;

Q_DECLARE_METATYPE(ferolan::DesignState)

namespace {

// Every number of a state, so that a failing comparison shows where two states differ.
QString StateText(const DesignState& state) {
    QStringList parts{QStringLiteral("mode %1").arg(state.mode)};
    for (const InputEntry& entry : InputEntries()) {
        const std::string_view name = Name(entry.input);
        parts << QStringLiteral("%1 %2 step %3")
                     .arg(QLatin1String(name.data(), qsizetype(name.size())))
                     .arg(state.at(entry.input))
                     .arg(state.step(entry.input));
    }
    for (int series : state.series) parts << QStringLiteral("series %1").arg(series);
    parts << QStringLiteral("locked %1").arg(state.locked);
    const PartFacts& f = state.facts;
    parts << QStringLiteral("facts %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(f.inductor_resistance_Ohm)
                 .arg(f.cout_esr_Ohm)
                 .arg(f.tolerance_L)
                 .arg(f.tolerance_Ct)
                 .arg(f.tolerance_Cout)
                 .arg(int(f.package))
                 .arg(f.ambient_min_C)
                 .arg(f.ambient_max_C);
    for (const std::optional<double>& inHand : f.inHand)
        parts << (inHand ? QString::number(*inHand, 'g', 17) : QStringLiteral("series"));
    return parts.join(QStringLiteral(", "));
}

// What a window shows: every result field with its text colour, the input voltages' colour
// and the messages.
QStringList Shown(const TForm1& form) {
    QStringList shown;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        if (edit->objectName().startsWith(QLatin1String("ed_")) ||
            edit->objectName().startsWith(QLatin1String("se_ui"))) {
            shown << edit->objectName() + u'=' + edit->text() + u' ' +
                         edit->palette().color(QPalette::Text).name();
        }
    }
    const auto* list = form.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    return shown;
}

QString CannotOpen(const QString& path, const QString& why) {
    return QStringLiteral("Der Entwurf %1 lässt sich nicht öffnen:\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

QString CannotSave(const QString& path, const QString& why) {
    return QStringLiteral("Der Entwurf lässt sich nicht als %1 speichern:\n%2")
        .arg(QDir::toNativeSeparators(path), why);
}

QByteArray Design(const QByteArray& members) {
    return "{\n  \"format\": \"ferolan-design\",\n  \"version\": 1" + members + "\n}\n";
}

// A design file of exactly `size` bytes: a valid design padded with blanks.
QByteArray DesignOfSize(qsizetype size) {
    QByteArray bytes = Design("");
    bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

// Makes a folder refuse new files: without write permission, or for a user whom permissions
// do not stop (root), immutable. Existing files in it stay writable either way. Returns the
// reason the system will give, or nothing when the folder cannot be made to refuse.
std::optional<QString> RefuseNewFiles(const QString& folder) {
    const QString refused = QStringLiteral("Die Berechtigung dazu fehlt.");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return refused;
    probe.remove();
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool immutable = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (immutable) {
        flags |= FS_IMMUTABLE_FL;
        immutable = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (descriptor >= 0) close(descriptor);
    if (immutable) return refused;
    return std::nullopt;
}

void AcceptNewFiles(const QString& folder) {
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
        (flags & FS_IMMUTABLE_FL) != 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    if (descriptor >= 0) close(descriptor);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// While it lives, this process writes no file beyond `bytes` bytes: a write past it fails
// with EFBIG ("File too large"), as on a full disk, instead of ending the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

// Should opening the named pipe at `path` ever wait for a writer again, this writer comes after
// a while, so that the test fails on what was read instead of hanging.
class LateWriter {
  public:
    explicit LateWriter(const QString& path)
        : thread_([path = QFile::encodeName(path), this] {
              for (int tenth = 0; tenth < 200 && !done_; ++tenth)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              const int fd = open(path.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) close(fd);
          }) {}
    ~LateWriter() {
        done_ = true;
        thread_.join();
    }
    LateWriter(const LateWriter&) = delete;
    LateWriter& operator=(const LateWriter&) = delete;

  private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace

class DesignFileIoTest : public QObject {
    Q_OBJECT
  private slots:
    void saved_design_opens_unchanged_in_another_window_data();
    void saved_design_opens_unchanged_in_another_window();
    void file_that_is_no_design_leaves_the_window_as_it_was_data();
    void file_that_is_no_design_leaves_the_window_as_it_was();
    void adjusted_file_shows_the_adjusted_design_and_lists_the_changes_data();
    void adjusted_file_shows_the_adjusted_design_and_lists_the_changes();
    void failed_save_keeps_the_old_file_and_says_why_data();
    void failed_save_keeps_the_old_file_and_says_why();
    void save_as_appends_the_extension_only_to_a_name_without_one_data();
    void save_as_appends_the_extension_only_to_a_name_without_one();
};

// Random designs drawn as tst_form1_state draws them, five in each mode, and one whose input
// voltages are unlinked with the minimum above the maximum.
void DesignFileIoTest::saved_design_opens_unchanged_in_another_window_data() {
    QTest::addColumn<DesignState>("state");
    std::mt19937 dice(2024);
    const char* modes[] = {"Step-Down", "Step-Up", "Inverter", "Step-Up/Down"};
    for (int mode = 0; mode < 4; ++mode) {
        for (int i = 1; i <= 5; ++i) {
            DesignState state;
            do state = RandomState(dice);
            while (state.mode != mode);
            QTest::addRow("%s, design %d", modes[mode], i) << state;
        }
    }
    DesignState crossed = StartState();
    crossed.locked = false;
    crossed.at(Input::ui_min) = 20;
    QTest::addRow("minimum above maximum, unlinked") << crossed;
}

void DesignFileIoTest::saved_design_opens_unchanged_in_another_window() {
    QFETCH(DesignState, state);
    WindowFixture first;
    DesignFileFixture files;
    first.form().SetState(state);
    files.nameToSave = files.path(QStringLiteral("design"));
    QVERIFY(first.form().Files()->SaveAs());
    const QString path = files.path(QStringLiteral("design.ferolan"));
    QVERIFY(QFileInfo(path).isFile());

    TForm1 second;
    second.show();
    QVERIFY(second.Files()->Open(path));
    QCOMPARE(StateText(second.State()), StateText(first.form().State()));
    QVERIFY(second.State() == state);
    QCOMPARE(Shown(second), Shown(first.form()));
    QCOMPARE(files.informations, QStringList());
    // A degenerate design reports its fault once in each window, nothing else does.
    QCOMPARE(first.errorBoxes.size() % 2, 0);
}

// The reasons are the reader's sentences (files/designtexts.h, and the JSON reader's with
// their line and column counted by hand in the bytes below) and the file system's.
void DesignFileIoTest::file_that_is_no_design_leaves_the_window_as_it_was_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    QTest::addRow("empty") << "empty.ferolan" << QByteArray()
                           << "Die Datei ist kein gültiges JSON. Zeile 1, Spalte 1: Die Datei ist "
                              "leer oder enthält nur Leerzeichen.";
    QTest::addRow("not JSON: a decimal comma")
        << "comma.ferolan" << Design(",\n  \"inputs\": {\"output_voltage_V\": 5,5}")
        << "Die Datei ist kein gültiges JSON. Zeile 4, Spalte 34: Der Wert von "
           "\"output_voltage_V\" ist mit Dezimalkomma geschrieben (5,5); Dezimalzahlen werden "
           "mit Punkt geschrieben: 5.5.";
    QTest::addRow("another format")
        << "schematic.ferolan" << QByteArray("{\"format\": \"kicad-schematic\", \"version\": 1}")
        << "Die Datei ist kein Ferolan-Entwurf: ihr Format ist \"kicad-schematic\", nicht "
           "\"ferolan-design\".";
    QTest::addRow("a newer version")
        << "newer.ferolan" << QByteArray("{\"format\": \"ferolan-design\", \"version\": 2}")
        << "Der Entwurf hat die Version 2 und stammt von einem neueren Ferolan; dieses Programm "
           "liest Entwürfe bis Version 1.";
    QTest::addRow("a number as text")
        << "text.ferolan" << Design(",\n  \"inputs\": {\"output_current_mA\": \"120\"}")
        << "inputs.output_current_mA muss eine Zahl sein.";
    QTest::addRow("the lock as text") << "lock.ferolan" << Design(",\n  \"locked\": \"ja\"")
                                      << "locked muss true oder false sein.";
    QTest::addRow("a tolerance out of range")
        << "tolerance.ferolan" << Design(",\n  \"parts\": {\"tolerance_L_percent\": 60}")
        << "parts.tolerance_L_percent muss zwischen 0 und 50 % liegen, nicht 60.";
    QTest::addRow("one byte too large")
        << "large.ferolan" << DesignOfSize(1024 * 1024 + 1)
        << "Die Datei ist mit 1048577 Bytes zu groß für einen Ferolan-Entwurf (höchstens "
           "1048576 Bytes).";
    QTest::addRow("invalid UTF-8")
        << "latin1.ferolan" << Design(",\n  \"mode\": \"step-d\xf6wn\"")
        << "Die Datei ist kein gültiges JSON. Zeile 4, Spalte 18: Die Bytefolge F6 ist kein "
           "gültiges UTF-8; die Datei muss als UTF-8 gespeichert sein.";
    // The system's reasons in the program's words (files/fileaccess.h); only a regular file is
    // read: a named pipe would keep the window waiting for a writer, /dev/zero has no end.
    QTest::addRow("a missing file")
        << "missing.ferolan" << QByteArray() << "Die Datei oder ihr Ordner fehlt.";
    QTest::addRow("a folder") << "folder.ferolan" << QByteArray()
                              << "Das ist ein Ordner und keine Datei.";
    QTest::addRow("a named pipe") << "pipe.ferolan" << QByteArray()
                                  << "Das ist eine benannte Pipe und keine gewöhnliche Datei.";
    QTest::addRow("a device") << "/dev/zero" << QByteArray()
                              << "Das ist ein Gerät und keine gewöhnliche Datei.";
}

void DesignFileIoTest::file_that_is_no_design_leaves_the_window_as_it_was() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    WindowFixture window;
    DesignFileFixture files;
    // The window shows a design from a file, changed since: title, mark and design must stay.
    DesignState shown = StartState();
    ChooseMode(shown, cmStepUpDown);
    QVERIFY(window.form().Files()->Open(files.write(QStringLiteral("good.ferolan"), shown)));
    window.typeOver(QStringLiteral("se_current"), QStringLiteral("120"));
    window.pressTab();
    const DesignState before = window.form().State();
    const QStringList shownBefore = Shown(window.form());
    QVERIFY(window.form().isWindowModified());

    QString path = files.path(name);
    std::optional<LateWriter> writer;
    if (name == QLatin1String("folder.ferolan")) {
        QVERIFY(QDir(files.folder()).mkdir(name));
    } else if (name == QLatin1String("pipe.ferolan")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer.emplace(path);
    } else if (name.startsWith(u'/')) {
        path = name;
        if (!QFileInfo::exists(path)) QSKIP("no such device here");
    } else if (name != QLatin1String("missing.ferolan")) {
        path = files.write(name, bytes);
    }
    files.answers = {UnsavedAnswer::Discard};
    QVERIFY(!window.form().Files()->Open(path));

    QCOMPARE(window.errorBoxes, QStringList{CannotOpen(path, reason)});
    QCOMPARE(StateText(window.form().State()), StateText(before));
    QCOMPARE(Shown(window.form()), shownBefore);
    QCOMPARE(window.form().windowTitle(), QStringLiteral("good.ferolan[*] — Ferolan"));
    QVERIFY(window.form().isWindowModified());
    QCOMPARE(window.form().Files()->FilePath(), files.path(QStringLiteral("good.ferolan")));
    QCOMPARE(files.informations, QStringList());
}

// The notes are the reader's sentences (files/designtexts.h); each value taken is the limit
// of the input's range (engine/inputtable.cpp), or the start value where a key is unknown.
void DesignFileIoTest::adjusted_file_shows_the_adjusted_design_and_lists_the_changes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<DesignState>("expected");
    QTest::addColumn<QStringList>("notes");

    DesignState clamped = StartState();
    clamped.at(Input::current) = 1500;
    clamped.at(Input::uf) = 10;
    clamped.at(Input::ua) = 100;  // and 9 tenths: 100.9 V is the highest output one can type
    clamped.at(Input::uan) = 9;
    QTest::addRow("values out of range")
        << Design(
               ",\n  \"inputs\": {\"output_current_mA\": 99999, \"diode_forward_mV\": 1, "
               "\"output_voltage_V\": 250}")
        << clamped
        << QStringList{
               "inputs.output_current_mA: 99999 liegt über dem Höchstwert, übernommen wird 1500.",
               "inputs.diode_forward_mV: 1 liegt unter dem Mindestwert, übernommen wird 10.",
               "inputs.output_voltage_V: 250 liegt über dem Höchstwert, übernommen wird 100.9."};

    DesignState known = StartState();
    known.at(Input::freq) = 80;
    QTest::addRow("unknown keys")
        << Design(
               ",\n  \"colour\": \"red\",\n  \"inputs\": {\"frequency_kHz\": 80, "
               "\"coil_ohms\": 3}")
        << known
        << QStringList{"colour ist unbekannt und wurde übergangen.",
                       "inputs.coil_ohms ist unbekannt und wurde übergangen."};

    QTest::addRow("exactly the largest size, nothing to adjust")
        << DesignOfSize(1024 * 1024) << StartState() << QStringList();
}

void DesignFileIoTest::adjusted_file_shows_the_adjusted_design_and_lists_the_changes() {
    QFETCH(QByteArray, bytes);
    QFETCH(DesignState, expected);
    QFETCH(QStringList, notes);
    WindowFixture window;
    DesignFileFixture files;
    const QString path = files.write(QStringLiteral("adjusted.ferolan"), bytes);

    QVERIFY(window.form().Files()->Open(path));
    QCOMPARE(StateText(window.form().State()), StateText(expected));
    QCOMPARE(window.form().windowTitle(), QStringLiteral("adjusted.ferolan[*] — Ferolan"));
    QVERIFY(!window.form().isWindowModified());
    QCOMPARE(window.errorBoxes, QStringList());
    if (notes.isEmpty()) {
        QCOMPARE(files.informations, QStringList());
    } else {
        QCOMPARE(files.informations,
                 QStringList{"Der Entwurf adjusted.ferolan wurde geöffnet; dabei wurde "
                             "Folgendes angepasst oder übergangen:\n• " +
                             notes.join(QStringLiteral("\n• "))});
    }
}

// Each way a file system refuses a save, with its reason in the program's words. A write
// straight into the old file instead of a new one put in place would succeed in the first
// case and leave a cut-off file in the second.
void DesignFileIoTest::failed_save_keeps_the_old_file_and_says_why_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");  // empty: as the folder was made to refuse
    QTest::addRow("folder takes no new file") << "folder"
                                              << "";
    QTest::addRow("file larger than may be written")
        << "size"
        << "Die Datei würde größer, als eine Datei hier werden darf.";
    QTest::addRow("folder is a file by now") << "not a folder"
                                             << "Ein Teil des Pfades ist kein Ordner.";
    QTest::addRow("file is a folder by now") << "a folder"
                                             << "Das ist ein Ordner und keine Datei.";
    QTest::addRow("file is a named pipe by now")
        << "a named pipe"
        << "Das ist eine benannte Pipe und keine gewöhnliche Datei.";
}

void DesignFileIoTest::failed_save_keeps_the_old_file_and_says_why() {
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    WindowFixture window;
    DesignFileFixture files;
    QDir(files.folder()).mkdir(QStringLiteral("designs"));
    const QString folder = files.path(QStringLiteral("designs"));
    const QString path = files.write(QStringLiteral("designs/old.ferolan"), StartState());
    const QByteArray old = DesignFileFixture::read(path);
    QVERIFY(window.form().Files()->Open(path));
    window.find<QRadioButton>(QStringLiteral("RadioButton3"))->click();
    QVERIFY(window.form().isWindowModified());

    bool saved = true;
    if (refusal == QLatin1String("folder")) {
        const std::optional<QString> refused = RefuseNewFiles(folder);
        if (!refused) {
            AcceptNewFiles(folder);
            QSKIP("this user can write into any folder, and the file system has no immutable flag");
        }
        reason = *refused;
        saved = window.form().Files()->Save();
        AcceptNewFiles(folder);
    } else if (refusal == QLatin1String("size")) {
        const FileSizeLimit limit(64);
        saved = window.form().Files()->Save();
    } else if (refusal == QLatin1String("not a folder")) {
        QDir(folder).removeRecursively();
        files.write(QStringLiteral("designs"), QByteArray("a file where the folder was"));
        saved = window.form().Files()->Save();
    } else {
        QVERIFY(QFile::remove(path));
        if (refusal == QLatin1String("a folder"))
            QVERIFY(QDir(folder).mkdir(QStringLiteral("old.ferolan")));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        saved = window.form().Files()->Save();
    }

    QVERIFY(!saved);
    QCOMPARE(window.errorBoxes, QStringList{CannotSave(path, reason)});
    if (refusal == QLatin1String("a folder") || refusal == QLatin1String("a named pipe")) {
        // Neither is replaced, and no file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{"old.ferolan"});
        QVERIFY(!QFileInfo(path).isFile());
    } else if (refusal != QLatin1String("not a folder")) {
        QCOMPARE(DesignFileFixture::read(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"old.ferolan"});
    }
    QCOMPARE(window.form().windowTitle(), QStringLiteral("old.ferolan[*] — Ferolan"));
    QVERIFY(window.form().isWindowModified());
    QCOMPARE(window.form().Mode(), cmInverter);
}

void DesignFileIoTest::save_as_appends_the_extension_only_to_a_name_without_one_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addRow("no extension") << "buck"
                                  << "buck.ferolan";
    QTest::addRow("the design extension") << "buck.ferolan"
                                          << "buck.ferolan";
    QTest::addRow("another extension") << "buck.json"
                                       << "buck.json";
    QTest::addRow("a dot in the folder only") << "v1.2/buck"
                                              << "v1.2/buck.ferolan";
    QTest::addRow("a trailing dot") << "buck."
                                    << "buck.ferolan";
}

void DesignFileIoTest::save_as_appends_the_extension_only_to_a_name_without_one() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    WindowFixture window;
    DesignFileFixture files;
    QDir(files.folder()).mkdir(QStringLiteral("v1.2"));
    files.nameToSave = files.path(typed);
    QVERIFY(window.form().Files()->SaveAs());
    QCOMPARE(window.form().Files()->FilePath(), files.path(written));
    QVERIFY(QFileInfo(files.path(written)).isFile());
    QCOMPARE(window.form().windowTitle(),
             QFileInfo(written).fileName() + QStringLiteral("[*] — Ferolan"));
}

QTEST_MAIN(DesignFileIoTest)
#include "tst_designfiles_io.moc"

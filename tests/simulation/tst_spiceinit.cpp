// ngspice runs the commands of a ".spiceinit" in the working folder when it is initialised, and
// they reach as far as a shell. The program starts ngspice in a private empty folder instead:
// a .spiceinit where the program was started is never run, and the working folder is the same
// afterwards. A test program of its own, so that its simulation is the first of the process and
// initialises ngspice.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "simulation/simulation.h"
#include "simulationtestsupport.h"

using namespace ferolan;
using namespace ferolan::testing;

class SpiceinitTest : public QObject {
    Q_OBJECT
  private slots:
    void spiceinit_of_the_working_folder_is_not_run();
};

void SpiceinitTest::spiceinit_of_the_working_folder_is_not_run() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString marker = folder.filePath("ran");
    QFile spiceinit(folder.filePath(".spiceinit"));
    QVERIFY(spiceinit.open(QIODevice::WriteOnly));
    spiceinit.write(
        QStringLiteral("* run by ngspice at its start\nshell touch %1\n").arg(marker).toUtf8());
    spiceinit.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));

    const Simulation simulation = Simulate(PresetState(cmStepDown), PartFacts{});

    QCOMPARE(QDir::currentPath(), folder.path());
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(!simulation.runs.empty());
    QVERIFY(simulation.runs.front().HasFigures());
    QVERIFY2(!QFile::exists(marker), "ngspice ran the working folder's .spiceinit");
}

QTEST_APPLESS_MAIN(SpiceinitTest)
#include "tst_spiceinit.moc"

// The program itself, started twice for one user: a second start that names a quotation file
// hands it to the running program and ends; a second start without a file runs as before; a
// start that finds no running program (or only what a killed one left) runs and listens.
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// Each run has a runtime folder, a home and data of its own: away from the user's program.
class Runs {
public:
    Runs()
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("dados")));
    }
    QString socket() const { return m_runtime.filePath(QStringLiteral("zelt-%1").arg(geteuid())); }

    std::unique_ptr<QProcess> start(const QStringList& arguments) const
    {
        auto run = std::make_unique<QProcess>();
        run->setProcessEnvironment(m_environment);
        run->setWorkingDirectory(m_home.path());
        run->start(QStringLiteral(ZELT_PROGRAM), arguments);
        return run;
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};

void end(QProcess& run)
{
    run.kill();
    run.waitForFinished();
}

} // namespace

class SecondStartTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartWithAFileHandsItOver()
    {
        Runs runs;
        auto first = runs.start({});
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runs.socket()), 20000);

        auto second = runs.start({QStringLiteral("COTACAO.LCT")});
        QVERIFY2(second->waitForFinished(20000), "the second start did not end");
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        auto plain = runs.start({});
        QVERIFY(plain->waitForStarted());
        QVERIFY2(!plain->waitForFinished(3000), "a second start without a file ended");
        end(*plain);
        end(*first);
    }

    void aStartAfterAKilledOneListens()
    {
        Runs runs;
        auto killed = runs.start({});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runs.socket()), 20000);
        end(*killed); // its socket and lock stay behind

        auto next = runs.start({QStringLiteral("COTACAO.LCT")});
        QVERIFY2(!next->waitForFinished(3000), "a start with a file and no running program ended");
        auto later = runs.start({QStringLiteral("OUTRA.LCT")});
        QVERIFY2(later->waitForFinished(20000), "the later start did not end");
        QCOMPARE(later->exitCode(), 0);
        QCOMPARE(next->state(), QProcess::Running);
        end(*next);
    }
};

QTEST_GUILESS_MAIN(SecondStartTest)
#include "tst_second_start.moc"

// A logout as a desktop's session manager runs it: this test is the session manager, speaking
// the X session management protocol to the real game on a private X server. Asked to keep its
// data, the game writes its settings at once and goes on; at a logout the session manager
// then ends it, and it leaves with status 0. A session saved without a logout leaves it
// running.
#include <csignal>
#include <functional>
#include <vector>

#include <poll.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// The session libraries come after Qt: their X11 macros would break Qt's own headers.
// clang-format off
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
// clang-format on

#include "tests/display/XServer.h"

namespace {

// The session manager of one client: it listens, lets any local client in, and notes what
// the client tells it.
class SessionManager {
public:
    // A failure leaves its reason in error_ and networkIds_ empty, so the test asks error() before
    // it starts the game.
    SessionManager()
    {
        // A connection the client drops is noted, not the end of the test program.
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = "";
        IceListenObj* listeners = nullptr;
        // The library hands this back to newClient as its data, so the object must stay at one
        // address; that is why copying is deleted.
        if (!SmsInitialize("dalvo-test", "1", newClient, this, acceptAnyHost, sizeof error, error)
            || !IceListenForConnections(&count_, &listeners, sizeof error, error)) {
            error_ = error;
            return;
        }
        // Set only once listening has succeeded: a null here tells the destructor that there is
        // nothing to free.
        listeners_ = listeners;
        for (int i = 0; i < count_; ++i) {
            // ICE checks a connection and the session protocol on it separately, so the same rule
            // is given here as well as to SmsInitialize. Without it a client that brings no
            // authentication cookie would be turned away.
            IceSetHostBasedAuthProc(listeners_[i], acceptAnyHost);
        }
        char* ids = IceComposeNetworkIdList(count_, listeners_);
        networkIds_ = ids;
        std::free(ids);
    }
    ~SessionManager()
    {
        // When the client said goodbye itself, closeConnection has already freed this object, and
        // a second clean-up would free it twice.
        if (client != nullptr && !clientCleanedUp_) {
            SmsCleanUp(client);
        }
        for (IceConn connection : connections_) {
            // Without negotiation the close happens at once; otherwise the library would first ask
            // the client, and nobody processes messages any more to hear the answer.
            IceSetShutdownNegotiation(connection, False);
            IceCloseConnection(connection);
        }
        if (listeners_ != nullptr) {
            IceFreeListenObjs(count_, listeners_);
        }
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    const QString& error() const { return error_; }
    // What SESSION_MANAGER names for a client.
    const QString& networkIds() const { return networkIds_; }

    // Takes connections and messages until done() holds or the time is up.
    bool serveUntil(const std::function<bool()>& done, int milliseconds)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            // The time is looked at only between rounds, so the limit can be overrun by one round
            // and by however long done() itself takes.
            if (clock.elapsed() > milliseconds) {
                return false;
            }
            // Short rounds let done() be asked again even when no message comes, as for a window
            // appearing or a process ending.
            serveOnce(50);
        }
        return true;
    }

    // Null until newClient runs. Registration comes later on the same connection, so once
    // registered is true this can be used to send messages.
    SmsConn client = nullptr;
    bool registered = false;
    int savesDone = 0;
    // Set both by the client's own close message and by a connection that simply breaks off.
    bool closed = false;

private:
    void serveOnce(int milliseconds)
    {
        // The listeners come first and the connections after them, so connection i is at count_ +
        // i: with two listeners, the first connection is watched[2].
        std::vector<pollfd> watched;
        for (int i = 0; i < count_; ++i) {
            watched.push_back({IceGetListenConnectionNumber(listeners_[i]), POLLIN, 0});
        }
        for (IceConn connection : connections_) {
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        }
        // A timeout gives 0 and an interrupted or failed poll gives -1; either just ends this
        // round, and serveUntil decides whether to go on.
        if (::poll(watched.data(), watched.size(), milliseconds) <= 0) {
            return;
        }
        // Connections taken below wait for the next round.
        const std::size_t known = connections_.size();
        for (int i = 0; i < count_; ++i) {
            if (watched[i].revents == 0) {
                continue;
            }
            IceAcceptStatus status;
            if (IceConn connection = IceAcceptConnection(listeners_[i], &status)) {
                connections_.push_back(connection);
            }
        }
        // Only the connections that were polled have an entry in watched; going up to the new size
        // would read past its end.
        for (std::size_t i = 0; i < known; ++i) {
            if (watched[count_ + i].revents == 0) {
                continue;
            }
            // This is where the callbacks set in newClient run, so client, registered and
            // savesDone change during this call.
            const auto status = IceProcessMessages(connections_[i], nullptr, nullptr);
            if (status == IceProcessMessagesIOError) {
                IceCloseConnection(connections_[i]);
                // Taken out so that the destructor does not close it again. The erase shifts the
                // later connections against watched, hence the return; their waiting data shows up
                // again in the next poll.
                connections_.erase(connections_.begin() + static_cast<long>(i));
                closed = true;
                return;
            }
        }
    }

    static Bool acceptAnyHost(char*) { return True; }

    static Status newClient(SmsConn connection, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                            char**)
    {
        auto* self = static_cast<SessionManager*>(data);
        self->client = connection;
        *callbacks = {};
        // The mask below declares every callback as present, so each one gets a function, even
        // where the test has no use for the request.
        callbacks->register_client = {registerClient, data};
        callbacks->interact_request = {[](SmsConn, SmPointer, int) {}, data};
        callbacks->interact_done = {[](SmsConn, SmPointer, Bool) {}, data};
        callbacks->save_yourself_request = {[](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}, data};
        // Phase 2 normally waits until the other clients have saved. Here there is only one, so it
        // is granted at once; unanswered, the client would never report its save as done.
        callbacks->save_yourself_phase2_request = {[](SmsConn c, SmPointer) { SmsSaveYourselfPhase2(c); },
                                                   data};
        callbacks->save_yourself_done = {saveDone, data};
        callbacks->close_connection = {closeConnection, data};
        // The properties and their array belong to the receiver, which must free both.
        callbacks->set_properties = {[](SmsConn, SmPointer, int n, SmProp** p) {
                                         for (int i = 0; i < n; ++i) {
                                             SmFreeProperty(p[i]);
                                         }
                                         std::free(p);
                                     },
                                     data};
        callbacks->delete_properties = {[](SmsConn, SmPointer, int n, char** names) {
                                            for (int i = 0; i < n; ++i) {
                                                std::free(names[i]);
                                            }
                                            std::free(names);
                                        },
                                        data};
        callbacks->get_properties = {[](SmsConn c, SmPointer) { SmsReturnProperties(c, 0, nullptr); }, data};
        *mask = ~0UL;
        // Nonzero accepts the client; zero would refuse it.
        return 1;
    }
    static Status registerClient(SmsConn connection, SmPointer data, char* previousId)
    {
        // Null when the client joins for the first time, which free accepts. An earlier ID is not
        // looked up: each client gets a new one.
        std::free(previousId);
        char* id = SmsGenerateClientID(connection);
        // The client waits for this reply while it opens its session connection, so the game
        // cannot get on with starting until it is sent.
        SmsRegisterClientReply(connection, id);
        std::free(id);
        static_cast<SessionManager*>(data)->registered = true;
        return 1;
    }
    // The client's own word on whether the save succeeded is ignored; the test looks at the
    // settings file instead.
    static void saveDone(SmsConn, SmPointer data, Bool) { ++static_cast<SessionManager*>(data)->savesDone; }
    static void closeConnection(SmsConn connection, SmPointer data, int count, char** reasons)
    {
        SmFreeReasons(count, reasons);
        // This frees only the session object. The ICE connection beneath it stays in connections_
        // until it breaks off or the destructor closes it.
        SmsCleanUp(connection);
        auto* self = static_cast<SessionManager*>(data);
        self->clientCleanedUp_ = true;
        self->closed = true;
    }

    bool clientCleanedUp_ = false;
    int count_ = 0;
    IceListenObj* listeners_ = nullptr;
    std::vector<IceConn> connections_;
    QString networkIds_;
    QString error_;
};

// The file's identity: a save replaces it with a new one.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

bool mainWindowShown()
{
    QProcess search;
    // The pattern is anchored at both ends, so a window that merely contains the title does not
    // count.
    const QStringList arguments = {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--name"), QStringLiteral("^迷路$")};
    search.start(QStringLiteral("xdotool"), arguments);
    return search.waitForFinished(5000) && search.exitCode() == 0;
}

}  // namespace

class SessionLogoutTest : public QObject {
    Q_OBJECT
private slots:
    void keptAndEnded_data();
    void keptAndEnded();
};

void SessionLogoutTest::keptAndEnded_data()
{
    QTest::addColumn<bool>("logout");  // else the session is only saved
    QTest::newRow("logout") << true;
    QTest::newRow("session saved, the game goes on") << false;
}

void SessionLogoutTest::keptAndEnded()
{
    QFETCH(bool, logout);
    // Checked first, because without the tool mainWindowShown would stay false and the test would
    // blame the game after 20 seconds.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed to see the game's window");
    SessionManager manager;
    QVERIFY2(manager.error().isEmpty(), qPrintable(manager.error()));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("TNV.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[DALVO]\nXn=20\nYn=20\nSepFlag=2\nColorFlag=3\nLdispFlag=0\nPointKazu=1\n");
    file.close();
    const ino_t before = inodeOf(path);

    // Declared after the manager and the folder, so it is destroyed before them: if a check fails
    // early, the game is killed while both still exist.
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    // This also replaces the address of a real desktop session, which the game would otherwise
    // join.
    environment.insert(QStringLiteral("SESSION_MANAGER"), manager.networkIds());
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(DALVO_PROGRAM), QStringList());
    QVERIFY(game.waitForStarted());
    QVERIFY2(manager.serveUntil([&] { return manager.registered; }, 20000),
             "the game did not register with the session manager");
    QVERIFY2(manager.serveUntil(mainWindowShown, 20000), "the game's window did not come up");
    // Starting up must not have replaced the file already, or the comparison after the save would
    // prove nothing.
    QCOMPARE(inodeOf(path), before);

    // Save-yourself, as at a logout (shut down) or when the user saves the session.
    SmsSaveYourself(manager.client, SmSaveBoth, logout ? True : False, SmInteractStyleNone, False);
    QVERIFY2(manager.serveUntil([&] { return manager.savesDone == 1; }, 10000),
             "the game did not finish saving");
    QVERIFY2(inodeOf(path) != before, "the settings were not written when asked for");
    QCOMPARE(game.state(), QProcess::Running);
    if (logout) {
        SmsDie(manager.client);
    } else {
        SmsSaveComplete(manager.client);
        // The condition never holds, so this serves for a full second and returns false: time for
        // a game that wrongly takes the save for a logout to leave.
        manager.serveUntil([] { return false; }, 1000);
        QCOMPARE(game.state(), QProcess::Running);
        QVERIFY(mainWindowShown());
        ::kill(static_cast<pid_t>(game.processId()), SIGTERM);
    }
    // The manager keeps answering while the game shuts down; waitForFinished looks for the end for
    // 20 ms in each round.
    QVERIFY2(manager.serveUntil([&] { return game.waitForFinished(20); }, 10000), "the game did not end");
    // A process killed by a signal counts as CrashExit, so in the second row the game must turn
    // SIGTERM into an ordinary exit.
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QSettings stored(path, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("DALVO/Xn")).toInt(), 20);
    QCOMPARE(stored.value(QStringLiteral("DALVO/PointKazu")).toInt(), 1);
}

int main(int argc, char* argv[])
{
    // Declared first so that it outlives the application object and the test.
    maze::testing::XServer server;
    if (!server.startForTests()) {
        return 1;
    }
    // No GUI application is needed: the windows belong to the child process, and the test sees
    // them only through xdotool.
    QCoreApplication app(argc, argv);
    SessionLogoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_session_logout.moc"

// The sync against real CardDAV servers: every scenario runs on radicale
// (with a password) and on xandikos (without), each in an address book of
// its own. A second machine is a second directory file and state folder
// syncing with the same address book.
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QSslCertificate>
#include <QCoreApplication>
#include <QProcess>

#include "base/ExitStatus.h"
#include "data/DirectoryLock.h"
#include "sync/Card.h"
#include "sync/SyncCommand.h"
#include "sync/SyncState.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/TestRecord.h"
#include "tests/sync/CardDavTestServer.h"
#include "tests/sync/SyncMachine.h"

namespace {

namespace fs = std::filesystem;

std::vector<TestRecord> Sorted(std::vector<TestRecord> records)
{
    std::sort(records.begin(), records.end(), [](const TestRecord& a, const TestRecord& b) { return a.name < b.name; });
    return records;
}

std::vector<TestRecord> ServerRecords(CardDavTestServer& server)
{
    std::vector<TestRecord> records;
    for (const auto& [href, text] : server.Cards())
        records.push_back(ToTestRecord(CCard(text).Fields()));
    return Sorted(std::move(records));
}

// The content lines of a card, unfolded, as a sorted list: servers
// re-serialise cards, so their order and folding are not compared.
std::vector<std::string> ContentLines(const std::string& card)
{
    std::string unfolded;
    for (size_t i = 0; i < card.size(); ++i) {
        if (card[i] == '\r')
            continue;
        if (card[i] == '\n' && i + 1 < card.size() && (card[i + 1] == ' ' || card[i + 1] == '\t')) {
            ++i;
            continue;
        }
        unfolded += card[i];
    }
    std::vector<std::string> lines;
    std::istringstream in(unfolded);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

const std::vector<TestRecord> kThree = {
    {"Corner Shop", "555 0100", "", "", "Open late"},
    {"Vet", "555 0199", "555 0142", "vet@example.org", ""},
    {"Zo\xEB Bront\xEB", "+44 7700 900001", "", "", ""},
};

std::vector<TestRecord> Numbered(int nCount)
{
    std::vector<TestRecord> records;
    for (int i = 0; i < nCount; ++i)
        records.push_back({"Person " + std::to_string(i), "555 " + std::to_string(1000 + i), "", "", ""});
    return records;
}

class ServerSyncTest : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        if (!m_server.IsRunning())
            GTEST_SKIP() << GetParam() << " is not installed";
        ASSERT_FALSE(m_server.MakeAddressBook().empty());
    }

    CardDavTestServer m_server{GetParam()};
    ScratchDirectory m_scratch;
    SyncMachine m_here{m_scratch.Path() / "here", m_server};
    SyncMachine m_there{m_scratch.Path() / "there", m_server};
};

TEST_P(ServerSyncTest, FirstSyncThenDeletionsOnEachSideAndASecondMachine)
{
    m_here.Write(kThree);
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    EXPECT_EQ(Sorted(kThree), ServerRecords(m_server));

    // A second machine with a copy of the same file pairs its records with
    // the cards instead of adding them again.
    m_there.Write(kThree);
    ASSERT_EQ(ExitStatus::kSuccess, m_there.Sync());
    EXPECT_EQ(3u, m_server.Cards().size());

    // Deleted here: the card goes; deleted on the server: the record goes.
    m_here.Write({kThree[0], kThree[1]});
    for (const auto& [href, text] : m_server.Cards())
        if (CCard(text).Fields().strName == "Vet") {
            ASSERT_EQ(2, m_server.Delete(href) / 100);
        }
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    EXPECT_EQ(std::vector<TestRecord>{kThree[0]}, m_here.Records());
    EXPECT_EQ(std::vector<TestRecord>{kThree[0]}, ServerRecords(m_server));

    // The other machine follows; an edit there comes back here.
    ASSERT_EQ(ExitStatus::kSuccess, m_there.Sync());
    std::vector<TestRecord> edited = m_there.Records();
    ASSERT_EQ(std::vector<TestRecord>{kThree[0]}, edited);
    edited[0].email = "shop@example.org";
    m_there.Write(edited);
    ASSERT_EQ(ExitStatus::kSuccess, m_there.Sync());
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    EXPECT_EQ(edited, m_here.Records());
}

TEST_P(ServerSyncTest, PhoneEditedHereRewritesOnlyThatNumberOfACardFromTheServer)
{
    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-with-everything\r\nFN:Ann Lee\r\n"
                             "N:Lee;Ann;;;\r\nTEL;TYPE=CELL:+44 7700 900001\r\nTEL;TYPE=WORK,VOICE,PREF:555 0100\r\n"
                             "TEL;TYPE=PAGER:555 0142\r\nADR;TYPE=HOME:;;1 High St;Town;;AB1 2CD;UK\r\n"
                             "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAgGBgcGBQgHBwcJCQgKDBQN\r\n"
                             "X-UNKNOWN;X-PARAM=1:kept as it is\r\nEND:VCARD\r\n";
    ASSERT_EQ(201, m_server.Put("card-with-everything.vcf", card));
    m_here.Write({kThree[0]});
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    const TestRecord ann{"Ann Lee", "555 0100", "555 0142", "", ""};
    ASSERT_EQ((std::vector<TestRecord>{kThree[0], ann}), m_here.Records());

    std::string before;
    for (const auto& [href, text] : m_server.Cards())
        if (href.find("card-with-everything") != std::string::npos)
            before = text;
    TestRecord changed = ann;
    changed.phone = "555 0200";
    m_here.Write({kThree[0], changed});
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());

    std::string after;
    for (const auto& [href, text] : m_server.Cards())
        if (href.find("card-with-everything") != std::string::npos)
            after = text;
    std::vector<std::string> expected = ContentLines(before);
    std::replace(expected.begin(), expected.end(), std::string("TEL;TYPE=WORK,VOICE,PREF:555 0100"),
        std::string("TEL;TYPE=WORK,VOICE,PREF:555 0200"));
    // The edit stamps REV, so that other clients see the card changed.
    const std::vector<std::string> afterLines = ContentLines(after);
    const auto rev = std::find_if(
        afterLines.begin(), afterLines.end(), [](const std::string& line) { return line.rfind("REV:", 0) == 0; });
    ASSERT_NE(afterLines.end(), rev);
    expected.push_back(*rev);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, afterLines);
}

TEST_P(ServerSyncTest, ConflictKeepsTheServersVersionAndACopyOfThisOne)
{
    m_here.Write(kThree);
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    for (const auto& [href, text] : m_server.Cards()) {
        CCard card(text);
        if (card.Fields().strName != "Vet")
            continue;
        CRecordFields fields = card.Fields();
        fields.strPhone = "555 0300";
        card.Apply(fields);
        ASSERT_EQ(2, m_server.Put(href, card.Text()) / 100);
    }
    std::vector<TestRecord> records = kThree;
    records[1].phone = "555 0400";
    m_here.Write(records);

    std::string output;
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({}, &output));
    EXPECT_NE(std::string::npos, output.find("1 conflict kept")) << output;
    TestRecord theirs = kThree[1];
    theirs.phone = "555 0300";
    TestRecord copy = records[1];
    copy.name = "Vet (conflict copy)";
    EXPECT_EQ((std::vector<TestRecord>{kThree[0], theirs, kThree[2], copy}), m_here.Records());
    EXPECT_EQ(Sorted(m_here.Records()), ServerRecords(m_server));
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({}, &output));
    EXPECT_NE(std::string::npos, output.find("Here: 0 added, 0 changed, 0 deleted; on the server: 0 added, 0 changed"))
        << output;
}

TEST_P(ServerSyncTest, MassDeletionIsRefusedUnlessForced)
{
    const std::vector<TestRecord> ten = Numbered(10);
    m_here.Write(ten);
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    m_here.Write({ten[0], ten[1], ten[2]});

    std::string output;
    EXPECT_EQ(ExitStatus::kNeedsYou, m_here.Sync({}, &output));
    EXPECT_NE(std::string::npos, output.find("this sync would delete 7 of the 10 cards on the server (\"Person 3\""))
        << output;
    EXPECT_NE(std::string::npos, output.find("\"Person 9\")")) << output;
    EXPECT_EQ(std::string::npos, output.find("records here")) << "only the server loses records: " << output;
    EXPECT_EQ(10u, m_server.Cards().size());
    EXPECT_EQ(ExitStatus::kNeedsYou, m_here.Sync({"--dry-run"}));

    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({"--force"}));
    EXPECT_EQ(3u, m_server.Cards().size());
}

TEST_P(ServerSyncTest, ContactGroupsAreNeverRecordsAndOutliveEveryRecordDeletedHere)
{
    const std::string apple = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:group-work\r\nN:Work\r\nFN:Work\r\n"
                              "X-ADDRESSBOOKSERVER-KIND:group\r\nX-ADDRESSBOOKSERVER-MEMBER:urn:uuid:someone\r\n"
                              "END:VCARD\r\n";
    const std::string kind4 = "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:group-family\r\nKIND:group\r\nFN:Family\r\n"
                              "MEMBER:urn:uuid:someone\r\nEND:VCARD\r\n";
    ASSERT_EQ(201, m_server.Put("group-work.vcf", apple));
    ASSERT_EQ(201, m_server.Put("group-family.vcf", kind4));
    const std::map<std::string, std::string> groups = m_server.Cards();
    m_here.Write(Numbered(6));

    std::string output;
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({"--verbose"}, &output));
    EXPECT_EQ(Numbered(6), m_here.Records());
    for (const std::string line : {"left out: \"Work\"", "left out: \"Family\""}) {
        EXPECT_NE(std::string::npos, output.find(line)) << output;
        EXPECT_EQ(output.find(line), output.rfind(line)) << "named once: " << output;
    }

    m_here.Write({});
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({"--force"}));
    std::map<std::string, std::string> left = m_server.Cards();
    ASSERT_EQ(groups.size(), left.size());
    for (const auto& [href, text] : groups)
        EXPECT_EQ(ContentLines(text), ContentLines(left[href])) << href;
    EXPECT_TRUE(m_here.Records().empty());
}

TEST_P(ServerSyncTest, RefusedWhileAWindowHasTheDirectoryOpen)
{
    m_here.Write(kThree);
    CDirectoryLock window;
    CString strWhy;
    ASSERT_TRUE(window.TryAcquire(m_here.File().c_str(), CDirectoryLock::Kind::Shared, strWhy));
    EXPECT_EQ(ExitStatus::kBusy, m_here.Sync());
    EXPECT_TRUE(m_server.Cards().empty());
    window.Release();
    EXPECT_EQ(ExitStatus::kSuccess, m_here.Sync());
}

TEST_P(ServerSyncTest, DryRunNamesEachRecordAndChangesNothing)
{
    m_here.Write(kThree);
    std::string output;
    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync({"--dry-run"}, &output));
    EXPECT_NE(std::string::npos, output.find("would add on the server: \"Vet\"")) << output;
    EXPECT_TRUE(m_server.Cards().empty());
    EXPECT_FALSE(fs::exists(CSyncState::PathFor(m_here.File())));
}

TEST_P(ServerSyncTest, KilledPartWayThroughThenCompletedWithoutDuplicates)
{
    const std::vector<TestRecord> records = Numbered(60);
    m_here.Write(records);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", QString::fromStdString(m_here.StateHome()));
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    process.setProcessEnvironment(environment);
    QStringList arguments;
    for (const std::string& arg : m_here.Args())
        arguments << QString::fromStdString(arg);
    process.start(DIALSTACK_SYNC_BINARY, arguments);
    ASSERT_TRUE(process.waitForStarted());

    // Killed once a few cards are on the server.
    ::setenv("XDG_STATE_HOME", m_here.StateHome().c_str(), 1);
    const std::string journal = CSyncState::PathFor(m_here.File()) + ".journal";
    for (int i = 0; i < 3000; ++i) {
        std::ifstream in(journal);
        const auto lines = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
        if (lines > 5 || process.state() == QProcess::NotRunning)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished();
    const size_t nWritten = m_server.Cards().size();
    EXPECT_GT(nWritten, 0u);
    EXPECT_LT(nWritten, records.size());
    // Every card confirmed was recorded at once (the kill may fall between
    // one card's confirmation and its record).
    CSyncState state;
    std::string error;
    ASSERT_TRUE(state.Load(CSyncState::PathFor(m_here.File()), error)) << error;
    EXPECT_GE(state.m_entries.size() + 1, nWritten);

    ASSERT_EQ(ExitStatus::kSuccess, m_here.Sync());
    EXPECT_EQ(Sorted(records), ServerRecords(m_server));
    EXPECT_EQ(records, m_here.Records());
}

TEST_P(ServerSyncTest, WritesNeverOverwriteWhatSomeoneElseWroteFirst)
{
    CHttpSession session;
    if (m_server.IsRadicale())
        session.SetCredentials("user", "secret");
    CCardDavClient client(session);
    const QUrl book(QString::fromStdString(m_server.Book()));
    const std::string href = client.NewHref(book, "uid-1");
    const std::string card = CCard::Create(ToFields(kThree[0]), "uid-1");
    std::string etag;
    CSyncOutcome error;
    using W = CCardDavClient::WriteResult;
    ASSERT_EQ(W::kDone, client.Put(book, href, card, std::string(), etag, error)) << error.ToJson();
    ASSERT_FALSE(etag.empty());
    std::string ignored;
    EXPECT_EQ(W::kConflict, client.Put(book, href, card, std::string(), ignored, error));   // created meanwhile
    EXPECT_EQ(W::kConflict, client.Put(book, href, card, "\"stale\"", ignored, error));   // changed meanwhile
    EXPECT_EQ(W::kConflict, client.Delete(book, href, "\"stale\"", error));
    EXPECT_EQ(1u, m_server.Cards().size());
    EXPECT_EQ(W::kDone, client.Delete(book, href, etag, error)) << error.ToJson();
    EXPECT_TRUE(m_server.Cards().empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, ServerSyncTest, ::testing::Values("radicale", "xandikos"));

// Authentication, where radicale asks for it.
TEST(RadicalePasswordTest, WrongOrExposedPasswordChangesNothing)
{
    CardDavTestServer server("radicale");
    if (!server.IsRunning())
        GTEST_SKIP() << "radicale is not installed";
    ASSERT_FALSE(server.MakeAddressBook().empty());
    ScratchDirectory scratch;
    SyncMachine here(scratch.Path() / "here", server);
    here.Write(kThree);

    ::chmod(here.PasswordFile().c_str(), 0640);
    EXPECT_EQ(ExitStatus::kUsage, here.Sync());
    ::chmod(here.PasswordFile().c_str(), 0600);

    WriteFileBytes(here.PasswordFile(), "wrong\n");
    std::string output;
    EXPECT_EQ(ExitStatus::kNeedsYou, here.Sync({}, &output));
    EXPECT_NE(std::string::npos, output.find("refused the password for user read from " + here.PasswordFile()))
        << output;
    EXPECT_EQ(std::string::npos, output.find("wrong")) << output;
    EXPECT_EQ(kThree, here.Records());
    EXPECT_TRUE(server.Cards().empty());
}

// From the server's own URL the address books are found; xandikos always
// has its default one beside the test's, so the user is asked to choose.
TEST(DiscoveryTest, SeveralAddressBooksAreListedToChooseFrom)
{
    CardDavTestServer server("xandikos");
    if (!server.IsRunning())
        GTEST_SKIP() << "xandikos is not installed";
    const std::string book = server.MakeAddressBook();
    ASSERT_FALSE(book.empty());
    ScratchDirectory scratch;
    ::setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
    const std::string root = book.substr(0, book.find("/user/") + 1);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ExitStatus::kUsage, CSyncCommand::Run({"--url", root}, out, err));
    EXPECT_NE(std::string::npos, err.str().find("\n  " + book)) << err.str();
    EXPECT_TRUE(server.Cards().empty());
}

// What is refused before anything goes over the network.
TEST(SyncCommandTest, PasswordNeverOnTheCommandLineNorOverPlainHttpToAnotherMachine)
{
    ScratchDirectory scratch;
    ::setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
    WriteFileBytes("password", "s3cret\n");
    ::chmod("password", 0600);
    struct Row
    {
        const char* why;
        std::vector<std::string> args;
        const char* message;
    };
    const Row rows[] = {
        {"a password as an argument", {"--url", "https://dav.example.org/", "--password", "s3cret"},
            "never taken on the command line"},
        {"Basic credentials over plain http to another machine",
            {"--url", "http://dav.example.org/", "--user", "ann", "--password-file", "password"}, "use https://"},
        {"credentials inside the URL", {"--url", "https://ann:s3cret@dav.example.org/"}, "--user"},
        {"a first sync without a URL", {}, "needs --url"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ExitStatus::kUsage, CSyncCommand::Run(row.args, out, err));
        EXPECT_NE(std::string::npos, err.str().find(row.message)) << err.str();
        EXPECT_EQ(std::string::npos, (out.str() + err.str()).find("s3cret")) << err.str();
    }
}

// An untrusted certificate needs the user, who can trust it by the
// fingerprint shown: the certificate is then taken, saved, and no longer
// what stops the sync (this server stops it instead, by never answering).
TEST(SyncCommandTest, UntrustedCertificateIsRefusedNamingTheServer)
{
    ScratchDirectory scratch;
    ::setenv("XDG_STATE_HOME", (scratch.Path() / "state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (scratch.Path() / "config").c_str(), 1);
    QProcess openssl;
    openssl.start("openssl",
        {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-days", "1", "-keyout", "key.pem",
            "-out", "cert.pem"});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        GTEST_SKIP() << "openssl is not installed";
    // A TLS server with a certificate nobody signed; it only shakes hands.
    QProcess server;
    server.start("python3",
        {"-c",
            "import socket, ssl\n"
            "ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
            "ctx.load_cert_chain('cert.pem', 'key.pem')\n"
            "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen()\n"
            "print(s.getsockname()[1], flush=True)\n"
            "while True:\n"
            "    c, _ = s.accept()\n"
            "    try: ctx.wrap_socket(c, server_side=True).close()\n"
            "    except Exception: pass\n"});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const std::string port = server.readLine().trimmed().toStdString();
    const std::string url = "https://127.0.0.1:" + port + "/";
    const std::string sha256 = QSslCertificate::fromPath("cert.pem")
                                   .first()
                                   .digest(QCryptographicHash::Sha256)
                                   .toHex(':')
                                   .toUpper()
                                   .toStdString();
    const struct
    {
        std::vector<std::string> extra;
        int nStatus;
        std::string message;
    } rows[] = {
        {{}, ExitStatus::kNeedsYou, "To settle it, run: dialstack-sync --file "},
        {{"--accept-certificate", std::string(64, '0')}, ExitStatus::kNeedsYou, "not the one whose fingerprint"},
        {{"--accept-certificate", sha256}, ExitStatus::kFailure, "127.0.0.1: "},
    };
    for (const auto& row : rows) {
        std::ostringstream out;
        std::ostringstream err;
        std::vector<std::string> args = {"--url", url};
        args.insert(args.end(), row.extra.begin(), row.extra.end());
        EXPECT_EQ(row.nStatus, CSyncCommand::Run(args, out, err)) << err.str();
        EXPECT_NE(std::string::npos, err.str().find(row.message)) << err.str();
        if (row.extra.empty()) {
            EXPECT_NE(std::string::npos, err.str().find("the certificate of 127.0.0.1 is not trusted")) << err.str();
            EXPECT_NE(std::string::npos, err.str().find(" --url " + url + " --accept-certificate " + sha256 + "\n"))
                << err.str();
        }
    }
    EXPECT_FALSE(std::filesystem::is_empty(scratch.Path() / "config" / "dialstack")) << "the certificate is kept";
    server.kill();
    server.waitForFinished();
}

}   // namespace

int main(int argc, char** argv)
{
    // The keyring stays out of the tests.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

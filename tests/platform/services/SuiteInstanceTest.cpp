/*
 * Checks that one copy of a suite program runs per program folder and that other processes can
 * reach it. claim() takes a lock file in the program folder and tells a running copy from a lock
 * that cannot be had for another reason; sendRequest() hands a text to the copy that made the
 * claim, which emits it as a signal. The lock lives as long as the SuiteInstance object, so the
 * tests use blocks to end a copy.
 */
#include "platform/services/SuiteInstance.h"
#include "tests/support/Doubles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(SuiteInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    TempProgramFolder folder;
    EXPECT_FALSE(SuiteInstance::isRunning("VelmoReminderPro"));
    {
        // The inner block stands for the life of the first copy: leaving it destroys the object
        // and gives the lock up, so the claim after the block succeeds.
        SuiteInstance first("VelmoReminderPro");
        ASSERT_EQ(first.claim(), SuiteInstance::Claim::Claimed);
        EXPECT_TRUE(QFile::exists(folder.file("VelmoReminderPro.lck")));
        EXPECT_TRUE(SuiteInstance::isRunning("VelmoReminderPro"));
        EXPECT_FALSE(SuiteInstance::isRunning("VelmoContacts"));

        SuiteInstance second("VelmoReminderPro");
        EXPECT_EQ(second.claim(), SuiteInstance::Claim::AnotherCopyRuns);
        // Another program of the suite is not held back.
        SuiteInstance other("VelmoContacts");
        EXPECT_EQ(other.claim(), SuiteInstance::Claim::Claimed);
    }
    EXPECT_FALSE(SuiteInstance::isRunning("VelmoReminderPro"));
    SuiteInstance again("VelmoReminderPro");
    EXPECT_EQ(again.claim(), SuiteInstance::Claim::Claimed);
}

// A lock that cannot be taken for another reason than a running copy is
// refused with a cause that names the file, never taken for a running copy.
TEST(SuiteInstance, LockThatCannotBeTakenIsRefusedWithItsCause) {
    TempProgramFolder folder;
    const QString lock = folder.file("VelmoReminderPro.lck");
    // A folder under the lock file's name makes it impossible to create the lock, although no copy
    // is running.
    ASSERT_TRUE(QDir().mkdir(lock));
    SuiteInstance blocked("VelmoReminderPro");
    EXPECT_EQ(blocked.claim(), SuiteInstance::Claim::Refused);
    EXPECT_TRUE(blocked.refusal().contains(lock + QStringLiteral(" is a folder")))
        << blocked.refusal().toStdString();
    ASSERT_TRUE(QDir().rmdir(lock));

    // A lock held by a live process that does not answer for this folder.
    const pid_t other = ::fork();
    // The child takes the lock as a plain QLockFile, without a SuiteInstance that could answer. It
    // ends by itself after 30 seconds should the parent never kill it, and _exit keeps it from
    // running the rest of the tests.
    if (other == 0) {
        QLockFile held(lock);
        held.tryLock(0);
        ::sleep(30);
        ::_exit(0);
    }
    QElapsedTimer waited;
    waited.start();
    // The lock file exists a moment before it names its holder.
    const auto heldByOther = [&] {
        // The process id is compared too, because a lock file that can be read but names no holder
        // yet would let the claim run too early.
        qint64 pid = 0;
        QString host, app;
        return QLockFile(lock).getLockInfo(&pid, &host, &app) && pid == other;
    };
    // Looks every 10 ms for at most 5 seconds, so a child that never gets the lock fails the
    // checks below and does not hang the test.
    while (!heldByOther() && waited.elapsed() < 5000)
        ::usleep(10000);
    SuiteInstance stale("VelmoReminderPro");
    EXPECT_EQ(stale.claim(), SuiteInstance::Claim::Refused);
    EXPECT_TRUE(stale.refusal().contains(QStringLiteral("is held by process %1").arg(other)))
        << stale.refusal().toStdString();
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

TEST(SuiteInstance, RequestReachesTheRunningCopyOnly) {
    TempProgramFolder folder;
    SuiteInstance running("VelmoGifts");
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    QStringList received;
    QObject::connect(&running, &SuiteInstance::requestReceived,
                     [&](const QString& request) { received << request; });

    // No copy of this program has made a claim, so there is nobody to take the request and the
    // call says so.
    EXPECT_FALSE(SuiteInstance::sendRequest("VelmoBooks", "close"));
    ASSERT_TRUE(SuiteInstance::sendRequest("VelmoGifts", "close"));
    QElapsedTimer waited;
    waited.start();
    // The receiving copy lives in this same thread, so its signal can arrive only while events are
    // processed here. The wait ends after 3 seconds at the latest.
    while (received.isEmpty() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, QStringList{"close"});
}

// The name has to differ by folder as well as by program: two installations with separate folders
// must not answer each other's requests.
TEST(SuiteInstance, SocketNameDependsOnTheProgramFolder) {
    QString first;
    {
        TempProgramFolder folder;
        first = SuiteInstance::serverName("VelmoReminderPro");
    }
    TempProgramFolder other;
    EXPECT_NE(SuiteInstance::serverName("VelmoReminderPro"), first);
    EXPECT_NE(SuiteInstance::serverName("VelmoContacts"),
              SuiteInstance::serverName("VelmoReminderPro"));
}

} // namespace

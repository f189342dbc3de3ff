#include "platform/services/SuiteInstance.h"
#include "tests/support/Doubles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(SuiteInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
    TempProgramFolder folder;
    EXPECT_FALSE(SuiteInstance::isRunning("VelmoReminderPro"));
    {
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

TEST(SuiteInstance, RequestReachesTheRunningCopyOnly) {
    TempProgramFolder folder;
    SuiteInstance running("VelmoGifts");
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    QStringList received;
    QObject::connect(&running, &SuiteInstance::requestReceived,
                     [&](const QString& request) { received << request; });

    EXPECT_FALSE(SuiteInstance::sendRequest("VelmoBooks", "close"));
    ASSERT_TRUE(SuiteInstance::sendRequest("VelmoGifts", "close"));
    QElapsedTimer waited;
    waited.start();
    while (received.isEmpty() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(received, QStringList{"close"});
}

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

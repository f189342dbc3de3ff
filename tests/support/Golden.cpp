/*
 * Checks program output against stored Latin-1 text, after replacing the parts that depend on the
 * test's folder.
 */
#include "tests/support/Golden.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

void expectGolden(const QString& text, const QString& relativePath) {
    const QString path = qEnvironmentVariable("VELMO_SOURCE_DIR") + u'/' + relativePath;
    if (qEnvironmentVariableIsSet("VELMO_UPDATE_GOLDEN")) {
        // Closed at the end of this block, so the comparison below reads the finished file. It
        // still runs after an update and fails for a character that Latin-1 cannot hold.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(text.toLatin1());
    }
    QFile golden(path);
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(text.toStdString(), QString::fromLatin1(golden.readAll()).toStdString());
}

QString neutralFileText(const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QString::fromLatin1(QUrl::fromLocalFile(folder).toEncoded()),
                 QStringLiteral("file://FOLDER"));
    text.replace(folder, QStringLiteral("FOLDER"));
    return text;
}

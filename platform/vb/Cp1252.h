#pragma once

#include <QByteArray>
#include <QString>

// The system's "ANSI code page" of the files the suite shares: Windows-1252.
// Characters that it cannot hold become '?'.
QByteArray toCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

/*
 * Runs runDbTool on the console streams and exits with its result.
 */
#include "tools/velmo-dbtool/DbTool.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, leaving the command first.
    const int result = runDbTool(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return result;
}

#pragma once
// Runs one of the command-line tools the build puts beside the program (QV_BIN_DIR) and keeps what
// it printed: for the tests of the tools.

// Qt
#include <QProcess>
#include <QString>
#include <QStringList>

// std
#include <string>

struct ToolRun {
    int exitCode = -1;  // -1 when the tool crashed or did not end in time
    std::string out, err;
};

inline ToolRun RunBuiltTool(const char* tool, const QStringList& arguments, int timeoutMs = 300000)
{
    QProcess process;
    process.start(QStringLiteral(QV_BIN_DIR "/") + QString::fromLatin1(tool), arguments);
    ToolRun run;
    if (!process.waitForFinished(timeoutMs))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

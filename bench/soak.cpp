// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One process through 10,000 evaluations: resident memory after 1,000 and
// after 10,000 must stay flat (within 5 %).
//
//   soak RUNNER [EVALUATIONS [MIX.jsonl]]
//
// Drives the real windows through the script runner, one step at a time,
// and reads the runner's VmRSS between steps.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <cstdio>

namespace {

// The figure is the second field of a line such as "VmRSS:   20480 kB": the six characters of the
// key and the padding go, "20480" is left, and dividing by 1024 gives 20.0. An unreadable status
// file or one without that line gives 0.
double ResidentMiB(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

QList<QJsonObject> Mix() {
    const QString sample = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)";
    return {
        {{"text", sample}, {"press", "Evaluate"}},
        {{"text", sample}, {"press", "Trace"}},
        {{"text", "pi * <r> ^ 2"}, {"press", "Tokens"}, {"dialog", QJsonArray{"ok:2"}}},
        {{"text", "<x> * <y> + <x>"}, {"press", "Trace"}, {"dialog", QJsonArray{"ok:abc", "ok:3", "enter:-.5"}}},
        {{"text", "1 / <x>"}, {"press", "Evaluate"}, {"dialog", QJsonArray{"exit"}}},
        {{"text", "2 + x * <y>"}, {"press", "Tokens"}},
        {{"text", "(1 + 2) + (3 + 4) / 0"}, {"press", "Trace"}},
        {{"text", "2 \u00d7 3"}, {"press", "Evaluate"}},
        {{"text", QString(1200, QChar('('))}, {"press", "Tokens"}},
        {{"text", "<a> + <b>"}, {"press", "Evaluate"}, {"dialog", QJsonArray{"escape", "close"}}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // With no count given this is already true and 10000 stands; otherwise toInt decides it, so
    // "10x" ends in the usage line.
    bool counted = argc <= 2;
    const int evaluations = argc > 2 ? QByteArray(argv[2]).toInt(&counted) : 10000;
    if (argc < 2 || !counted || evaluations < 1) {
        std::fprintf(stderr, "usage: soak RUNNER [EVALUATIONS]\n");
        return 2;
    }
    QProcess runner;
    runner.start(argv[1], {});
    if (!runner.waitForStarted()) return 1;
    QList<QJsonObject> mix = Mix();
    if (argc > 3) {  // another mix of steps, one JSON object per line
        QFile file(argv[3]);
        if (!file.open(QIODevice::ReadOnly)) return 2;
        mix.clear();
        for (const QByteArray& line : file.readAll().split('\n')) {
            // A final newline leaves an empty last piece after the split, which must not become a
            // step.
            if (!line.trimmed().isEmpty()) mix.append(QJsonDocument::fromJson(line).object());
        }
    }
    double at1000 = 0;
    for (int i = 1; i <= evaluations; ++i) {
        // Compact JSON holds no line breaks, so the newline added here ends the step. Counting
        // from 1, ten steps start at mix[1] and reach mix[0] at i = 10.
        runner.write(QJsonDocument(mix[i % mix.size()]).toJson(QJsonDocument::Compact) + "\n");
        // No event loop runs here, so this wait also sends the step written above. The next step
        // goes out only once a whole reply line is in, and the 30 seconds apply to each wait for
        // data.
        while (!runner.canReadLine()) {
            if (!runner.waitForReadyRead(30000)) {
                std::fprintf(stderr, "no answer to step %d\n", i);
                // Returning destroys the QProcess, which kills a runner that is still running.
                return 1;
            }
        }
        runner.readLine();
        if (i == 1000) at1000 = ResidentMiB(runner.processId());
    }
    // Read before Exit is sent, because the /proc entry goes with the process.
    const double atEnd = ResidentMiB(runner.processId());
    runner.write("{\"press\":\"Exit\"}\n");
    runner.closeWriteChannel();
    runner.waitForFinished(30000);
    std::printf("resident memory after 1000 evaluations: %.1f MiB\n", at1000);
    std::printf("resident memory after %d evaluations: %.1f MiB (%+.1f %%)\n", evaluations, atEnd,
                100.0 * (atEnd - at1000) / at1000);
    std::printf("runner exit status: %d\n", runner.exitCode());
    // Only growth counts: from 40 MiB, up to 42 MiB passes, and so does any drop.
    return atEnd <= at1000 * 1.05 && runner.exitCode() == 0 ? 0 : 1;
}

// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs orvane-runner on a case file and compares its report with the
// expected one, step by step and field by field. Texts are compared line by
// line, whatever the line-break characters. Only the fields that an expected
// line lists are compared; a step that the runner did not report, or one too
// many, fails.
//
//   orvane_case_check RUNNER INPUT EXPECTED [--status N] [--stderr TEXT] [--comma-locale]
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <clocale>
#include <iostream>

namespace {

// The pair must be replaced before the lone carriage return; the other way round, "\r\n" would
// turn into two line feeds and the text would gain an empty line.
QString Lines(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The value with every text in line-feed form.
QJsonValue Normalised(const QJsonValue& value) {
    // Strings are converted here, and arrays and objects call back into this function for their
    // members, so a text at any depth is covered. Object keys, numbers, booleans and null pass
    // through unchanged.
    if (value.isString()) return Lines(value.toString());
    if (value.isArray()) {
        QJsonArray items;
        const QJsonArray given = value.toArray();
        for (const auto& item : given) items.append(Normalised(item));
        return items;
    }
    if (value.isObject()) {
        QJsonObject fields;
        // The named copy keeps begin() and end() on one object; calling toObject() for each would
        // give iterators of two separate temporaries.
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) fields[field.key()] = Normalised(*field);
        return fields;
    }
    return value;
}

// A JSON document holds an array or an object at the top, so a bare value is wrapped in an array
// and the two brackets are cut off again: 14 is written as [14] and shown as 14.
QString Shown(const QJsonValue& value) {
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The newline that ends the output leaves an empty last piece after the split. Dropping blank
// pieces keeps that from counting as a step, so that index n in both lists means step n + 1.
QList<QByteArray> NonBlankLines(const QByteArray& data) {
    QList<QByteArray> lines;
    for (const QByteArray& line : data.split('\n')) {
        if (!line.trimmed().isEmpty()) lines.append(line);
    }
    return lines;
}

// Returns the failing exit status, so that main can report and leave in one statement.
int Fail(const QString& message) {
    std::cerr << message.toStdString() << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // On Unix, constructing the application also adopts the locale of the environment, which is
    // what the --comma-locale check reads through localeconv.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // Four entries are the program's own name and the three required paths; options start at index
    // 4.
    if (args.size() < 4) return Fail(QStringLiteral("usage: orvane_case_check RUNNER INPUT EXPECTED [options]"));
    int status = 0;
    QString stderrPart;
    for (int i = 4; i < args.size(); ++i) {
        // An option that takes a value but stands last fails this test and ends up reported as
        // unknown.
        if (args[i] == QLatin1String("--status") && i + 1 < args.size()) {
            status = args[++i].toInt();
        } else if (args[i] == QLatin1String("--stderr") && i + 1 < args.size()) {
            stderrPart = args[++i];
        } else if (args[i] == QLatin1String("--comma-locale")) {
            // The case means nothing unless the machine's locale writes a
            // decimal comma.
            if (std::string(std::localeconv()->decimal_point) != ",") {
                return Fail(
                    QStringLiteral("the locale of LC_ALL does not use a decimal comma; "
                                   "run scripts/install-deps to generate de_DE.UTF-8"));
            }
        } else {
            return Fail(QStringLiteral("unknown option ") + args[i]);
        }
    }

    QFile input(args[2]), expectedFile(args[3]);
    if (!input.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read ") + args[2]);
    if (!expectedFile.open(QIODevice::ReadOnly)) return Fail(QStringLiteral("cannot read ") + args[3]);

    QProcess runner;
    runner.start(args[1], {});
    if (!runner.waitForStarted(10000)) return Fail(QStringLiteral("cannot start ") + args[1]);
    runner.write(input.readAll());
    // Signals the end of input once the written bytes have gone out. The runner reads lines until
    // its input ends, so without this it would wait for more and run into the timeout below.
    runner.closeWriteChannel();
    if (!runner.waitForFinished(60000)) {
        // The killed process is waited for, so that the QProcess object is not destroyed while its
        // child still runs.
        runner.kill();
        runner.waitForFinished();
        return Fail(QStringLiteral("the runner did not finish within a minute"));
    }
    const QByteArray errors = runner.readAllStandardError();
    const QList<QByteArray> actual = NonBlankLines(runner.readAllStandardOutput());
    const QList<QByteArray> expected = NonBlankLines(expectedFile.readAll());

    int failures = 0;
    // Mismatches are counted instead of returned at once, so one run lists every difference and
    // then the runner's whole output.
    auto report = [&failures](const QString& message) {
        std::cerr << message.toStdString() << '\n';
        ++failures;
    };
    // The exit code has a meaning only after a normal exit, so a crash fails even when its code
    // happens to equal the expected status.
    if (runner.exitStatus() != QProcess::NormalExit || runner.exitCode() != status) {
        report(QStringLiteral("exit status %1, expected %2; standard error:\n%3")
                   .arg(runner.exitStatus() == QProcess::NormalExit ? QString::number(runner.exitCode())
                                                                    : QStringLiteral("crash"))
                   .arg(status)
                   .arg(QString::fromUtf8(errors)));
    }
    if (!stderrPart.isEmpty() && !QString::fromUtf8(errors).contains(stderrPart)) {
        report(QStringLiteral("standard error lacks \"%1\":\n%2").arg(stderrPart, QString::fromUtf8(errors)));
    }
    if (actual.size() != expected.size()) {
        report(QStringLiteral("%1 steps reported, expected %2").arg(actual.size()).arg(expected.size()));
    }
    // Stops at the shorter list; a difference in length has already been reported above, and the
    // steps both lists have are still compared.
    for (qsizetype step = 0; step < std::min(actual.size(), expected.size()); ++step) {
        const QJsonObject want = QJsonDocument::fromJson(expected[step]).object();
        const QJsonObject got = QJsonDocument::fromJson(actual[step]).object();
        // A line that does not parse gives an empty object, and so does a literal {}. Both are
        // refused, since an expectation without fields would pass against any report.
        if (want.isEmpty()) report(QStringLiteral("expected line %1 is not a JSON object").arg(step + 1));
        for (auto field = want.begin(); field != want.end(); ++field) {
            // Tells an absent field from one that is present with the value null.
            if (!got.contains(field.key())) {
                report(QStringLiteral("step %1: no field %2").arg(step + 1).arg(field.key()));
            } else if (Normalised(*field) != Normalised(got[field.key()])) {
                // The last arg call fills its three places in a single pass. Chained calls would
                // also replace a "%3" that occurs inside a compared text.
                report(QStringLiteral("step %1, %2:\n  expected %3\n  reported %4")
                           .arg(step + 1)
                           .arg(field.key(), Shown(*field), Shown(got[field.key()])));
            }
        }
    }
    if (failures > 0) {
        std::cerr << "runner output:\n";
        for (const QByteArray& line : actual) std::cerr << line.toStdString() << '\n';
        return 1;
    }
    return 0;
}

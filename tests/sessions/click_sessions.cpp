// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random click sessions through the script runner: seeded mixes of every
// press, dialog action and expression shape, each checked step by step.
//
//   click_sessions RUNNER FIRST_SEED COUNT
//
// Checks: the runner never fails or hangs; every step reports all fields;
// Label3 shows exactly one of the result or the message, never both; the
// buttons work again after every evaluation (a Clear or Example probe right
// after it must take effect); Exit, Escape or Close end the program and the
// runner with status 0.
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <random>

namespace {

// Serves both as an expression to type and as the exact text expected in Text1 after Example, so
// its odd spacing and capitals must match the program's example character for character.
const QString sample = "int(57 ^   2.09)  MoD 3 - sin(0.1736 + pi / 3) + 1 / (1 - 1 /  1.067 ^ 23)";

// Draws everything from one generator, so a seed reproduces its session as long as the order of
// the draws stays the same. Adding or removing a draw changes all later choices for existing
// seeds. The distribution's algorithm is left to the standard library, so another library may give
// other sessions.
class Session {
public:
    explicit Session(unsigned seed) : random_(seed) {}

    // Returns 0 to n - 1. n must be at least 1, since an empty range is undefined for the
    // distribution.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // The list must not be empty, and the result refers into it, so the list has to outlive the
    // use. The static lists below meet both conditions.
    template <typename T>
    const T& Pick(const QList<T>& list) {
        return list[Pick(static_cast<int>(list.size()))];
    }

    QString Expression() {
        static const QStringList shapes = {
            "2 + 3 * 4",
            "1 / 0",
            "sqrt -4",
            "10 ^ 400",
            "- 5 + 3",
            "2 3",
            "((2)",
            "2,5",
            " ",
            "",
            "\n\n",
            "pi * <r> ^ 2",
            "<x> * <y> + <x>",
            "1 / <x>",
            "<a> + <b> + <c>",
            "x + 1",
            "Enter a math expression",
            "2 \u00d7 3",
            "1\u00a0+ 2",
            "caf\u00e9",
            "\t1",
            "12\r\n34",
            "log 0",
            "int -2.5",
            "7 mod 4 ^ 2",
            "<a> + <b> + <c> + <d> + <e> + <f> + <g> + <h> + <i> + <j> + <k>",
            "( )",
            "sin ( )",
            sample,
        };
        static const QStringList withVariables = {"<x> + 1", "<x> * <y> + <x>", "1 / <x>", "<y> ^ <z> - <x>"};
        // Four of the nine outcomes fall to the default and pick a general shape, and two pick an
        // expression with variables. The other three build long texts: 1000 to 1199 parentheses,
        // 400 or 1100 digits, or a long sum. Those over 1000 characters exercise the limit on
        // Text1 that RunSession checks.
        switch (Pick(9)) {
            case 0: return QString(1000 + Pick(200), QChar('('));
            case 1: return QString(Pick(2) ? 400 : 1100, QChar('7'));
            case 2: {
                QString text;
                // Gives 125 times 4, or 500 characters, ending in a plus sign with no operand
                // after it.
                for (int i = 0; i < 125; ++i) text += "1 + ";
                return text;
            }
            case 3:
            case 4: return Pick(withVariables);
            default: return Pick(shapes);
        }
    }

    QString Entry() {
        // Mixes plain numbers with blanks, words and malformed numbers. The 400 nines stand for a
        // value larger than a double can hold.
        static const QStringList entries = {"2",     "-.5", " 3 ", "0",   "1e5", "1,5",
                                            "",      "   ", "abc", "2-3", "007", QString(400, QChar('9')),
                                            "1E+15", "+",   "."};
        return Pick(entries);
    }

    QJsonArray DialogActions() {
        static const QStringList presses = {"Evaluate", "Clear", "Vocabulary", "Tokens", "Trace",
                                            "Example",  "Copy",  "Exit",       "Escape", "Close"};
        QJsonArray actions;
        const int count = Pick(6);
        for (int i = 0; i < count; ++i) {
            // Of eight draws, 0 to 2 answer with an entry, 3 to 5 leave the dialog, and 6 and 7
            // fall to the default, which names a press from the list above with the prefix
            // "main:".
            switch (Pick(8)) {
                case 0:
                case 1: actions.append("ok:" + Entry()); break;
                case 2: actions.append("enter:" + Entry()); break;
                case 3: actions.append("exit"); break;
                case 4: actions.append("escape"); break;
                case 5: actions.append("close"); break;
                default: actions.append("main:" + Pick(presses)); break;
            }
        }
        return actions;
    }

    // The steps of one session; the last one always ends the program.
    QList<QJsonObject> Steps() {
        // Evaluate is listed three times to be drawn in a third of the presses.
        static const QStringList presses = {"Evaluate", "Evaluate", "Evaluate", "Tokens",    "Trace",
                                            "Clear",    "Example",  "Copy",     "Vocabulary"};
        QList<QJsonObject> steps;
        const int count = 3 + Pick(15);
        for (int i = 0; i < count; ++i) {
            QJsonObject step;
            // Each key is left out of some steps: text in a quarter, press in an eighth and dialog
            // in a third, so steps without a press occur too.
            if (Pick(4) != 0) step["text"] = Expression();
            if (Pick(8) != 0) step["press"] = Pick(presses);
            if (Pick(3) != 0) step["dialog"] = DialogActions();
            steps.append(step);
        }
        static const QStringList endings = {"Exit", "Escape", "Close"};
        steps.append(QJsonObject{{"press", Pick(endings)}});
        return steps;
    }

private:
    std::mt19937 random_;
};

// The pairs must be replaced first. Replacing lone carriage returns first would turn one "\r\n"
// into two line breaks.
QString Lines(QString text) { return text.replace("\r\n", "\n").replace('\r', '\n'); }

bool IsEvaluation(const QJsonObject& step) {
    // A step without a press reads as an empty text here and so is no evaluation.
    const QString press = step["press"].toString();
    return press == "Evaluate" || press == "Tokens" || press == "Trace";
}

// One session: returns an empty text when every check held.
QString RunSession(const QString& runner, unsigned seed) {
    Session session(seed);
    QList<QJsonObject> steps;
    // Steps() finishes all its draws before the loop begins, so the draws for the probes come
    // after them and do not alter the session's own steps.
    for (const QJsonObject& step : session.Steps()) {
        steps.append(step);
        // A probe after every evaluation shows that the buttons work again.
        if (IsEvaluation(step)) steps.append(QJsonObject{{"press", session.Pick(2) ? "Clear" : "Example"}});
    }
    QByteArray input;
    // One step per line. Compact JSON escapes line breaks inside texts, so an expression such as
    // "12\r\n34" cannot split a step.
    for (const QJsonObject& step : steps) input += QJsonDocument(step).toJson(QJsonDocument::Compact) + "\n";

    QProcess process;
    process.start(runner, {});
    process.write(input);
    // Closing the channel lets the runner see the end of its input once the buffered steps have
    // been written.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        return "runner hung";
    }
    // Both tests are needed, because the exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QString("runner failed with status %1: %2")
            .arg(process.exitCode())
            .arg(QString(process.readAllStandardError()));
    }
    const QByteArray output = process.readAllStandardOutput();
    // The dump comes before the report checks, so it also shows sessions that fail them. Setting
    // the variable to an empty value is enough.
    if (qEnvironmentVariableIsSet("ORVANE_SESSION_DUMP")) {
        std::fprintf(stderr, "seed %u input:\n%s\noutput:\n%s\n", seed, input.constData(), output.constData());
    }
    const QList<QByteArray> lines = output.split('\n');
    int index = 0;
    bool exited = false;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        // Fewer reports than steps are allowed, since a dialog action may end the program early,
        // but the report that says so must be the last.
        if (exited) return "output after the program ended";
        if (index >= steps.size()) return "more reports than steps";
        const QJsonObject& step = steps[index];
        const QJsonObject report = QJsonDocument::fromJson(line).object();
        const QString where =
            QString("step %1 %2: ").arg(index + 1).arg(QString(QJsonDocument(step).toJson(QJsonDocument::Compact)));
        // A missing field would read as empty or false and could slip through the checks below, so
        // presence is tested first.
        for (const char* field : {"Text1", "Text2", "Label3", "resultText", "errorText", "clipboard", "boxes",
                                  "questions", "unanswered", "focus", "selection", "exited"}) {
            if (!report.contains(field)) return where + "no field " + field;
        }
        exited = report["exited"].toBool();
        const QString label = Lines(report["Label3"].toString());
        const QString result = report["resultText"].toString();
        const QString error = report["errorText"].toString();
        if (!result.isEmpty() && !error.isEmpty()) return where + "both a result and a message";
        if (!label.isEmpty()) {
            // The label must be a line break and eight spaces, nine characters in all, followed by
            // the result or the message. A label without that prefix, or with nothing after it,
            // leaves shown empty and fails.
            const QString shown = label.startsWith("\n        ") ? label.mid(9) : QString();
            if (shown.isEmpty() || (shown != result && shown != error)) return where + "Label3 shows " + label;
        }
        if (report["Text1"].toString().size() > 1000) return where + "more than 1000 characters in Text1";
        // An empty label is accepted when the program ended during the evaluation or when Text1
        // holds the prompt text.
        if (!exited && IsEvaluation(step) && label.isEmpty() &&
            report["Text1"].toString() != "Enter a math expression") {
            return where + "an evaluation that showed nothing";
        }
        // RunSession put a probe directly after each evaluation, so a step whose predecessor was
        // one is that probe. If the program ended during the evaluation, no report for the probe
        // follows.
        if (!exited && index > 0 && IsEvaluation(steps[index - 1])) {
            const QString press = step["press"].toString();
            if (press == "Clear" && (!report["Text1"].toString().isEmpty() || !label.isEmpty())) {
                return where + "Clear did nothing after an evaluation";
            }
            if (press == "Example" && report["Text1"].toString() != sample) {
                return where + "Example did nothing after an evaluation";
            }
        }
        ++index;
    }
    if (!exited) return "the program did not end";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool seeded = false;
    bool counted = false;
    // The flags stay false when the argument count is wrong or a number does not convert, so one
    // test below covers both cases.
    const unsigned first = argc == 4 ? QByteArray(argv[2]).toUInt(&seeded) : 0;
    const int count = argc == 4 ? QByteArray(argv[3]).toInt(&counted) : 0;
    if (!seeded || !counted || count < 0) {
        std::fprintf(stderr, "usage: click_sessions RUNNER FIRST_SEED COUNT\n");
        return 2;
    }
    const QString runner = argv[1];
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        // Seeds run upwards from the first, so a session reported as failed can be repeated alone
        // by passing its seed with a COUNT of 1.
        const QString problem = RunSession(runner, first + i);
        if (!problem.isEmpty()) {
            ++failed;
            std::fprintf(stderr, "seed %u: %s\n", first + i, qPrintable(problem));
        }
    }
    std::printf("%d passed, %d failed\n", count - failed, failed);
    // Status 1 means that at least one session failed, apart from 2 for bad arguments. A COUNT of
    // 0 runs nothing and returns 0.
    return failed ? 1 : 0;
}

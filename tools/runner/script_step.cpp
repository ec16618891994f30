// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/runner/script_step.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace orvane_runner {

namespace {

// The value as the script wrote it, for messages.
QString AsWritten(const QJsonValue& value) {
    // QJsonDocument holds an object or an array, not a bare value, so the value is wrapped in an
    // array and the two brackets are cut off again: 7 becomes [7] and then 7. A string keeps its
    // quotes.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The match is exact, case included: "Clear" is found, "clear" gives nothing. Both the "press"
// field and the "main:" actions come here, so a new Press needs a row in this table as well as a
// case in ScriptUser::DoPress.
std::optional<Press> PressNamed(const QString& name) {
    static const std::pair<const char*, Press> names[] = {
        {"Evaluate", Press::Evaluate}, {"Clear", Press::Clear}, {"Vocabulary", Press::Vocabulary},
        {"Tokens", Press::Tokens},     {"Trace", Press::Trace}, {"Example", Press::Example},
        {"Exit", Press::Exit},         {"Copy", Press::Copy},   {"Escape", Press::Escape},
        {"Close", Press::Close},
    };
    for (const auto& [text, press] : names) {
        if (name == QLatin1String(text)) return press;
    }
    return std::nullopt;
}

// What follows "ok:" or "enter:" becomes the entry unchanged: "ok: 3" keeps its space, and "ok:"
// alone enters an empty text. The other words must match in full.
std::optional<DialogAction> ActionNamed(const QString& name) {
    using Kind = DialogAction::Kind;
    if (name.startsWith(QLatin1String("ok:"))) return DialogAction{Kind::Ok, name.mid(3)};
    if (name.startsWith(QLatin1String("enter:"))) return DialogAction{Kind::Enter, name.mid(6)};
    if (name == QLatin1String("exit")) return DialogAction{Kind::Exit, {}};
    if (name == QLatin1String("escape")) return DialogAction{Kind::Escape, {}};
    if (name == QLatin1String("close")) return DialogAction{Kind::Close, {}};
    if (name.startsWith(QLatin1String("main:"))) {
        // "main:Trace" gives Main with Press::Trace; an unknown name after the colon falls through
        // to the empty result.
        if (const auto press = PressNamed(name.mid(5))) return DialogAction{Kind::Main, {}, *press};
    }
    return std::nullopt;
}

}  // namespace

// No field is required: {} is a valid step that does nothing. The first bad field ends the parse
// and drops what was read so far. `error` is written only on failure, so test the result, not the
// text.
std::optional<Step> ParseStep(const QByteArray& line, QString& error) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    Step step;
    // QJsonObject keeps its keys sorted, so with several bad fields the error names the first by
    // key, not the first on the line.
    for (auto field = object.begin(); field != object.end(); ++field) {
        const QString& key = field.key();
        const QJsonValue value = field.value();
        if (key == QLatin1String("text")) {
            if (!value.isString()) {
                error = QStringLiteral("\"text\" is not a string");
                return std::nullopt;
            }
            step.text = value.toString();
        } else if (key == QLatin1String("press")) {
            // A value that is not a string ends up empty just as an unknown name does, so one
            // check covers both.
            step.press = value.isString() ? PressNamed(value.toString()) : std::nullopt;
            if (!step.press) {
                error = QStringLiteral("unknown press %1").arg(AsWritten(value));
                return std::nullopt;
            }
        } else if (key == QLatin1String("dialog")) {
            if (!value.isArray()) {
                error = QStringLiteral("\"dialog\" is not an array");
                return std::nullopt;
            }
            const QJsonArray actions = value.toArray();
            for (const auto& item : actions) {
                const auto action = item.isString() ? ActionNamed(item.toString()) : std::nullopt;
                if (!action) {
                    error = QStringLiteral("unknown dialog action %1").arg(AsWritten(item));
                    return std::nullopt;
                }
                step.dialog.push_back(*action);
            }
        } else {
            error = QStringLiteral("unknown field \"%1\"").arg(key);
            return std::nullopt;
        }
    }
    return step;
}

}  // namespace orvane_runner

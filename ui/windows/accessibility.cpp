// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/accessibility.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QString>
#include <QVariant>
#include <mutex>

namespace orvane_ui {

namespace {

// The role a widget states for itself.
constexpr char roleMark[] = "orvaneAccessibleRole";

// Named by its caption, as any label.
class NotificationLabel : public QAccessibleWidget {
public:
    explicit NotificationLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RoleOf(const QString& /*className*/, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    const QVariant mark = object->property(roleMark);
    if (!mark.isValid()) return nullptr;
    const auto role = static_cast<QAccessible::Role>(mark.toInt());
    if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && role == QAccessible::Notification) {
        return new NotificationLabel(label);
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

void InstallAccessibleRoles() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(RoleOf); });
}

void StateRole(QWidget* widget, QAccessible::Role role) {
    InstallAccessibleRoles();
    widget->setProperty(roleMark, static_cast<int>(role));
}

// Asks a screen reader to speak the text now, in the name of the source;
// without canAnnounce it does nothing.
void Announce([[maybe_unused]] QObject* source, [[maybe_unused]] const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(source, text);
    // Spoken at once, as the answer to the key the user just pressed.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#endif
}

}  // namespace

void ReportAs(QWidget* window, QAccessible::Role role) { StateRole(window, role); }

void MarkAsNotification(QLabel* label) { StateRole(label, QAccessible::Notification); }

OutcomeVoice::OutcomeVoice(QLabel* result, QWidget* input, QWidget* standardised)
    : QObject(result), result_(result), input_(input), standardised_(standardised) {
    if constexpr (!canAnnounce) {
        input_->installEventFilter(this);
        standardised_->installEventFilter(this);
    }
}

void OutcomeVoice::Tell(const QString& outcome) {
    result_->setAccessibleName(outcome);
    if constexpr (canAnnounce) {
        pending_ = outcome;
    } else {
        Describe(outcome);
    }
}

void OutcomeVoice::Speak() {
    if (!pending_.isEmpty()) Announce(result_, pending_);
    pending_.clear();
}

void OutcomeVoice::Describe(const QString& outcome) {
    input_->setAccessibleDescription(outcome);
    standardised_->setAccessibleDescription(outcome);
}

// The user moves on: with the keyboard or the mouse. A box that loses the
// focus because a report box opens keeps the outcome, to be spoken when the
// focus returns; nor is a box described while the window takes its
// controls down, which also takes their focus.
bool OutcomeVoice::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        switch (static_cast<QFocusEvent*>(event)->reason()) {
            case Qt::TabFocusReason:
            case Qt::BacktabFocusReason:
            case Qt::MouseFocusReason:
            case Qt::ShortcutFocusReason: Describe(QString()); break;
            default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane_ui

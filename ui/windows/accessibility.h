// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows tell assistive technology beyond what their widgets tell
// by themselves: the windows' roles, the value dialog's refusal as a
// notification, and each outcome of an evaluation, spoken once.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

namespace orvane_ui {

// Both windows are plain widgets, which would be reported as fillers: each
// states the role it is reported in (the main window a frame, the value
// dialog a dialog) before it is first shown.
void ReportAs(QWidget* window, QAccessible::Role role);

// A label marked as a notification is reported as one, which a screen
// reader speaks each time it is shown, wherever the focus is. Before the
// label is first shown.
void MarkAsNotification(QLabel* label);

// Whether the toolkit can ask a screen reader to speak a text at once,
// wherever the focus is. Where it cannot, an outcome travels with the focus
// as the description of the box that receives it.
constexpr bool canAnnounce = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

// How the outcome of an evaluation (the result label's text) reaches a
// screen reader, once. Where the toolkit can announce, it is announced when
// the evaluation has ended (Speak): after the focus has come to rest and any
// report box has closed, so that neither cuts it short. Elsewhere it travels
// with the focus: every ending of an evaluation gives one of the boxes the
// focus, and a screen reader speaks the description of the box the focus
// comes to, so both boxes carry it until the focus moves on to another
// control; coming back to a box later does not bring it back.
class OutcomeVoice : public QObject {
    Q_OBJECT
public:
    // The result label, and the boxes an evaluation ends in.
    OutcomeVoice(QLabel* result, QWidget* input, QWidget* standardised);

    // The result label's new text, spaces and line breaks around it aside.
    void Tell(const QString& outcome);
    // The evaluation has ended.
    void Speak();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe(const QString& outcome);

    QLabel* result_ = nullptr;
    QWidget* input_ = nullptr;
    QWidget* standardised_ = nullptr;
    QString pending_;  // told, not yet announced
};

}  // namespace orvane_ui

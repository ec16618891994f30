// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ui/platform/contrast.h"
#include "ui/platform/device_pixels.h"

namespace orvane_ui {

// The caption comes last: it is what first makes the label known to
// assistive technology.
QLabel* MakeLabel(QWidget* window, const char* name, const QString& caption, const QFont& font) {
    auto* label = new QLabel(window);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(caption);
    return label;
}

namespace {

// Grey, but no lighter than easily read on the background, with a margin
// for the thin strokes of italic captions, which antialiasing lightens.
QColor DisabledTextOn(const QColor& background) { return ReadableOn(QColor(0x80, 0x80, 0x80), background, 5); }

// Painted by itself in its background colour: the same flat look under
// every platform style, and far cheaper to start than a style sheet.
class ColouredButton : public QPushButton {
    Q_OBJECT
public:
    ColouredButton(const QString& caption, const QColor& background, QWidget* parent)
        : QPushButton(caption, parent), background_(background), disabledText_(DisabledTextOn(background)) {
        setAttribute(Qt::WA_Hover);
    }

protected:
    // The fill and the frame in device pixels, the caption in logical ones.
    // The caption's colours are fixed with the fixed background, whatever
    // the user's palette: black, and grey when disabled.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QColor fill = background_;
        if (isDown()) {
            fill = fill.darker(115);
        } else if (isEnabled() && underMouse()) {
            fill = fill.lighter(104);
        }
        const int line = ThinLine(painter);
        const QRect area = EnterDevicePixels(painter, rect());
        painter.fillRect(area, fill);
        FillFrame(painter, area, line, isEnabled() ? QColor(0x6e, 0x6e, 0x6e) : QColor(0xa8, 0xa8, 0xa8));
        if (hasFocus()) FillFrame(painter, area.adjusted(line, line, -line, -line), line, QColor(0x20, 0x20, 0x20));
        painter.resetTransform();
        painter.setPen(isEnabled() ? QColor(Qt::black) : disabledText_);
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }

private:
    QColor background_;
    QColor disabledText_;
};

}  // namespace

// No button is a default button: Enter is handled by the windows themselves.
QPushButton* MakeButton(QWidget* window, const char* name, const QString& caption, const QFont& font,
                        const QColor& background) {
    auto* button = new ColouredButton(caption, background, window);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void SetColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

void FixBackground(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    const QPalette::ColorRole text = role == QPalette::Base ? QPalette::Text : QPalette::WindowText;
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    palette.setColor(text, Qt::black);
    palette.setColor(QPalette::Disabled, text, DisabledTextOn(colour));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    control->setPalette(palette);
}

// The window's own palette: a window hears of a new palette before its
// controls take it on.
void SetTextColourOnWindow(QWidget* control, const QColor& designed) {
    const QColor window = control->window()->palette().color(QPalette::Window);
    SetColour(control, QPalette::WindowText, ReadableOn(designed, window));
}

}  // namespace orvane_ui

#include "controls.moc"

// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of start-up cost: a bare Qt Widgets window of the same kind as
// Orvane's main window (one plain-text box, a label, a few buttons), with
// nothing of Orvane in it.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(592, 381);
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(60, 47, 333, 73);
    auto* label = new QLabel("Result", &window);
    label->setGeometry(60, 280, 47, 15);
    const char* captions[] = {"Evaluate", "Clear", "Exit"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(captions[i], &window);
        button->setGeometry(480, 47 + 50 * i, 87, 33);
    }
    window.show();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the two windows open on the screen.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace orvane_ui {

// The window's client rectangle moved just enough that the window, with its
// frame, lies inside the screen's available area; a window larger than the
// area keeps its top-left corner inside.
QRect KeepInside(QRect client, QMargins frame, QRect available);

// The client rectangle of the given size whose window is centred on `owner`.
QRect CentredOn(QRect owner, QSize client, QMargins frame);

// The window's frame around its client area; none before it was first shown.
QMargins FrameMargins(const QWidget* window);

// Gives the window the client rectangle, kept inside its screen with the
// given frame.
void PlaceWindow(QWidget* window, QRect client, QMargins frame);

// Keeps a window of fixed size out of the maximised and full-screen states,
// which a compositor or a client-side title bar may grant it all the same.
void KeepNormalState(QWidget* window);

}  // namespace orvane_ui

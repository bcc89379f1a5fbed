// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Keys page of the options: every game command with its key, a button
// each that takes the next key pressed, a clear word when the key belongs
// to something else, and Restore defaults.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>

#include "shell/KeyBindings.h"

class QLabel;

namespace kelvory {

// Shows a key; clicked, it takes the next key pressed (Escape gives up).
class KeyCaptureButton : public QPushButton {
    Q_OBJECT

public:
    explicit KeyCaptureButton(QWidget* parent = nullptr);
    void ShowKey(KeyChord chord);
    bool Capturing() const { return capturing_; }

signals:
    void Captured(kelvory::KeyChord chord);

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void StartCapture();
    void EndCapture();
    KeyChord shown_;
    bool capturing_ = false;
};

class KeysPage : public QWidget {
    Q_OBJECT

public:
    explicit KeysPage(const KeyBindings& bindings, QWidget* parent = nullptr);

    const KeyBindings& Bindings() const { return bindings_; }
    KeyCaptureButton* Button(GameCommand command) { return buttons_[static_cast<std::size_t>(command)]; }
    // Gives the command the key, as a key taken by its button does; false
    // with the reason shown when refused.
    bool Choose(GameCommand command, KeyChord chord);

    QLabel* lblRefusal = nullptr;
    QPushButton* cmdRestoreDefaults = nullptr;

private:
    void ShowKeys();

    KeyBindings bindings_;
    std::array<KeyCaptureButton*, GameCommandCount> buttons_{};
};

} // namespace kelvory

// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Acting on a modal dialog that a window is about to show: the action runs
// from the dialog's own event loop once the dialog is the active modal
// widget. A dialog that never comes is a test failure, not a hang.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace kelvory::test {

template <class T>
void WhenModal(std::function<void(T&)> action, int attempts = 300)
{
    auto poll = std::make_shared<std::function<void(int)>>();
    std::weak_ptr<std::function<void(int)>> self = poll;
    *poll = [action, self, attempts](int tries) {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            action(*dialog);
            // Every action ends the dialog; one left open would block the test.
            QPointer<T> open(dialog);
            QTimer::singleShot(1000, [open] {
                if (open && open->isVisible()) {
                    ADD_FAILURE() << "the " << T::staticMetaObject.className() << " stayed open";
                    open->reject();
                }
            });
            return;
        }
        if (tries >= attempts) {
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " came up";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        if (auto next = self.lock())
            QTimer::singleShot(10, [next, tries] { (*next)(tries + 1); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(0); });
}

} // namespace kelvory::test

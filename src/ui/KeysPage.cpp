// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeysPage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/QtKeys.h"

namespace kelvory {

namespace {

// The key's name in the player's language ("Strg+Links"); the settings keep
// the English one.
QString ChordText(KeyChord chord)
{
    // The modifiers for the translators; the key names are marked in the key table.
    [[maybe_unused]] static const char* const Modifiers[] = {
        QT_TRANSLATE_NOOP("KeyNames", "Ctrl"), QT_TRANSLATE_NOOP("KeyNames", "Alt"),
        QT_TRANSLATE_NOOP("KeyNames", "Shift")};
    QStringList shown;
    // KeyChordName gives the English name, such as "Ctrl+Left". Each part is translated on its own
    // in the "KeyNames" context, so every modifier and key name needs only one translation. Choose
    // treats an empty result as a key without a name.
    for (const QString& part : QString::fromStdString(KeyChordName(chord)).split('+'))
        shown << QCoreApplication::translate("KeyNames", part.toUtf8().constData());
    return shown.join('+');
}

QString CommandCaption(const char* caption)
{
    // Captions are looked up at run time in the "KeysPage" context, so the labels and the refusal
    // messages show the same words for a command.
    return QCoreApplication::translate("KeysPage", caption);
}

// While capturing, these keys are swallowed on their own, so that Ctrl and then X is taken as
// Ctrl+X and not ended at Ctrl.
bool ModifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

} // namespace

KeyCaptureButton::KeyCaptureButton(QWidget* parent) : QPushButton(parent)
{
    setMinimumWidth(120);
    // A click while capture is already running does nothing.
    connect(this, &QPushButton::clicked, this, [this] {
        if (!capturing_)
            StartCapture();
    });
}

void KeyCaptureButton::ShowKey(KeyChord chord)
{
    // The chord is stored even during capture, so EndCapture shows the latest key; the "Press a
    // key..." text stays until then.
    shown_ = chord;
    if (!capturing_)
        setText(ChordText(chord));
}

void KeyCaptureButton::StartCapture()
{
    capturing_ = true;
    setText(tr("Press a key..."));
    // Key events go to the focus widget; once focus is lost, focusOutEvent ends the capture.
    setFocus();
}

void KeyCaptureButton::EndCapture()
{
    capturing_ = false;
    setText(ChordText(shown_));
}

bool KeyCaptureButton::event(QEvent* event)
{
    // While it waits every key is the one it takes, Tab and Enter too.
    if (capturing_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The chord is finished by the next key that is not a modifier, with the modifiers still
        // held.
        if (ModifierOnly(key->key()))
            return true;
        // Capture ends before the signal is sent: ShowKey only sets the text when not capturing,
        // so the ShowKeys reached through Choose can then show the new key.
        EndCapture();
        // Plain Escape gives up with no signal; Escape with any modifier, such as Shift+Escape, is
        // taken as a chord.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            emit Captured(PressedChord(*key));
        return true;
    }
    // Accepting the override keeps application shortcuts such as Ctrl+Z from firing, so the key
    // arrives here as a KeyPress.
    if (capturing_ && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void KeyCaptureButton::focusOutEvent(QFocusEvent* event)
{
    // Clicking elsewhere or changing windows gives up the capture: the stored key is shown again
    // and nothing is sent.
    if (capturing_)
        EndCapture();
    QPushButton::focusOutEvent(event);
}

// bindings_ is a member held by value, so the page edits its own copy; the result is read through
// Bindings().
KeysPage::KeysPage(const KeyBindings& bindings, QWidget* parent) : QWidget(parent), bindings_(bindings)
{
    setObjectName("KeysPage");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // Two columns of commands keep the page no taller than the others.
    const int rows = (GameCommandCount + 1) / 2;
    for (const CommandKey& command : CommandKeys()) {
        // The command's value serves as both the index into buttons_ and the grid position, so
        // each value must be below GameCommandCount.
        const int index = static_cast<int>(command.command);
        auto* button = new KeyCaptureButton(this);
        button->setObjectName(QString("cmdKey") + command.name);
        buttons_[static_cast<std::size_t>(index)] = button;
        connect(button, &KeyCaptureButton::Captured, this,
                [this, which = command.command](KeyChord chord) { Choose(which, chord); });
        auto* label =
            new QLabel(tr("%1:", "a command's caption before its key").arg(CommandCaption(command.caption)), this);
        label->setBuddy(button);
        // The label goes in column (index / rows) * 2 and the button in the column after it: with
        // 5 rows, index 6 lands in row 1, columns 2 and 3.
        grid->addWidget(label, index % rows, (index / rows) * 2);
        grid->addWidget(button, index % rows, (index / rows) * 2 + 1);
    }
    lblRefusal = new QLabel(this);
    lblRefusal->setObjectName("lblRefusal");
    lblRefusal->setWordWrap(true);
    lblRefusal->setStyleSheet("color: rgb(160,0,0);");
    cmdRestoreDefaults = new QPushButton(tr("Restore defaults"), this);
    connect(cmdRestoreDefaults, &QPushButton::clicked, this, [this] {
        // Resets the page's copy, clears any refusal and redraws every button.
        bindings_.RestoreDefaults();
        lblRefusal->clear();
        ShowKeys();
    });
    auto* hint = new QLabel(tr("Click a key, then press the key you want for it. Ctrl+Z and Ctrl+Y undo and redo "
                               "whatever keys you choose."),
                            this);
    hint->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(hint);
    column->addLayout(grid);
    column->addWidget(lblRefusal);
    column->addWidget(cmdRestoreDefaults, 0, Qt::AlignLeft);
    // The first fill, run once every button exists.
    ShowKeys();
}

void KeysPage::ShowKeys()
{
    for (const CommandKey& command : CommandKeys())
        Button(command.command)->ShowKey(bindings_.Of(command.command));
}

bool KeysPage::Choose(GameCommand command, KeyChord chord)
{
    // The chord is named before anything is bound; a key with no name is refused without touching
    // bindings_.
    const QString name = ChordText(chord);
    if (name.isEmpty()) {
        lblRefusal->setText(tr("That key cannot be chosen: take a letter, a digit, an arrow, a function key or "
                               "another key with a name."));
        return false;
    }
    // No value means the key was bound; otherwise the Refusal gives the reason and the English
    // caption of the command that holds the key.
    const std::optional<KeyBindings::Refusal> refusal = bindings_.Bind(command, chord);
    if (!refusal) {
        lblRefusal->clear();
        // Every button is redrawn from bindings_, not only the one that changed.
        ShowKeys();
        return true;
    }
    // The holder is translated the same way as the labels; the NotALetter message does not use it.
    const QString holder = CommandCaption(refusal->holder.c_str());
    switch (refusal->why) {
    case KeyBindings::Refusal::Why::Taken:
        // arg(name, holder) fills %1 and %2, and both places that say %2 get the same caption.
        lblRefusal->setText(tr("%1 is already the key of %2. Give %2 another key first.").arg(name, holder));
        break;
    case KeyBindings::Refusal::Why::Kept: lblRefusal->setText(tr("%1 is kept for %2.").arg(name, holder)); break;
    case KeyBindings::Refusal::Why::NotALetter:
        lblRefusal->setText(tr("Pick up or drop takes a letter or digit key, without Ctrl, Alt or Shift."));
        break;
    }
    return false;
}

} // namespace kelvory

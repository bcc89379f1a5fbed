// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmQandA.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "editor/GateText.h"
#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "ui/QtText.h"

namespace kelvory {

namespace {

// Places a white, bold 9-point Tahoma label at a fixed point, since this dialog has no layout and
// every child is positioned absolutely.
QLabel* WhiteLabel(QWidget* parent, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    QFont font("Tahoma");
    font.setPointSize(9);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: white;");
    label->move(x, y);
    return label;
}

} // namespace

// Holds gs by reference so that Okay can write the edited text back into it; the dialog must not
// outlive gs.
frmQandA::frmQandA(GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs)
{
    setObjectName("frmQandA");
    setModal(true);
    setFixedSize(489, 159);
    setWindowTitle(QString::fromStdString(ProductTitle()));
    // Without autoFillBackground the navy Window colour of the palette would not be painted.
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(navy);

    Label1 = WhiteLabel(this, tr("Question:"), 16, 24);
    txtQuestion = new QPlainTextEdit(this);
    txtQuestion->setObjectName("txtQuestion");
    txtQuestion->setGeometry(88, 24, 289, 60);
    txtQuestion->setTabChangesFocus(true);
    // Enter is the Okay key here too (eventFilter).
    txtQuestion->installEventFilter(this);
    Label2 = WhiteLabel(this, tr("Answer:"), 16, 104);
    txtAnswer = new QLineEdit(this);
    txtAnswer->setObjectName("txtAnswer");
    txtAnswer->setGeometry(88, 104, 289, 28);
    cmdExit = new QPushButton(tr("&Okay"), this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(400, 24, 65, 60);
    cmdExit->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(400, 103, 65, 32);

    // The gate text is split into its question and answer, and each is passed through FromCp1252
    // for display; Okay joins them again through ToCp1252.
    const GateFields fields = SplitGateText(gs_.GateText, EditorShowsAnswers(gs_));
    txtQuestion->setPlainText(FromCp1252(fields.question));
    txtAnswer->setText(FromCp1252(fields.answer));

    connect(cmdExit, &QPushButton::clicked, this, &frmQandA::Okay);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQandA::reject);
    setTabOrder(txtQuestion, txtAnswer);
    setTabOrder(txtAnswer, cmdExit);
    setTabOrder(cmdExit, cmdCancel);
    // Focus starts in the question box, so typing begins there.
    txtQuestion->setFocus();
}

// Only Okay writes GateText, so Cancel or closing the window leaves it untouched.
void frmQandA::Okay()
{
    gs_.GateText = JoinGateText({ToCp1252(txtQuestion->toPlainText()), ToCp1252(txtAnswer->text())});
    accept();
}

bool frmQandA::eventFilter(QObject* watched, QEvent* event)
{
    // A question is one line in the level file: Enter in its box presses
    // Okay, and Shift+Enter inserts nothing.
    if (watched == txtQuestion && event->type() == QEvent::KeyPress) {
        // Enter without Shift calls Okay; with Shift it is still consumed by returning true, so no
        // line break ever reaches the question.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!(key->modifiers() & Qt::ShiftModifier))
                Okay();
            return true;
        }
    }
    // Any other key or event goes on to the base class's handling.
    return QDialog::eventFilter(watched, event);
}

// Enter reaching the dialog from any other child, such as the answer line, also calls Okay
// directly rather than leaving it to QDialog's default-button handling.
void frmQandA::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Okay();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kelvory

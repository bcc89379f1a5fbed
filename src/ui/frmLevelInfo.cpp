// SPDX-FileCopyrightText: 2026 The Kelvory developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frmLevelInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "shell/GameState.h"
#include "shell/Helpers.h"
#include "ui/QtText.h"

namespace kelvory {

namespace {

QLabel* Caption(QWidget* parent, const QString& text, int x, int y)
{
    // The label takes its natural size at the given position. The caller keeps no pointer to it,
    // and the parent owns and deletes it with the dialog.
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    return label;
}

} // namespace

frmLevelInfo::frmLevelInfo(GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs)
{
    setObjectName("frmLevelInfo");
    setModal(true);
    // Taller than described: the lock box has its own line below the hint.
    setFixedSize(497, 245);
    // One tooltip text is shared by the title, author and hint boxes.
    const QString tip = tr("Descriptive Title for Level");

    Caption(this, tr("Title:"), 16, 16);
    txtTitle = new QLineEdit(this);
    txtTitle->setObjectName("txtTitle");
    txtTitle->setGeometry(72, 16, 217, 25);
    txtTitle->setMaxLength(100);
    txtTitle->setToolTip(tip);
    Caption(this, tr("Author:"), 16, 56);
    txtAuthor = new QLineEdit(this);
    txtAuthor->setObjectName("txtAuthor");
    txtAuthor->setGeometry(72, 56, 217, 25);
    txtAuthor->setMaxLength(100);
    txtAuthor->setToolTip(tip);
    Caption(this, tr("Hint:"), 16, 96);
    txtHint = new QPlainTextEdit(this);
    txtHint->setObjectName("txtHint");
    txtHint->setGeometry(72, 96, 217, 113);
    txtHint->setToolTip(tip);
    // Tab leaves the hint box for the next control instead of typing a tab character, so the tab
    // order set below works from there too.
    txtHint->setTabChangesFocus(true);
    chkLock = new QCheckBox(tr("Lock Level"), this);
    chkLock->setObjectName("chkLock");
    // Below the hint box, where its whole text shows.
    chkLock->setGeometry(72, 214, chkLock->sizeHint().width(), chkLock->sizeHint().height());

    Caption(this, tr("Level Number:"), 320, 16);
    lblLevel = new QLabel(this);
    lblLevel->setObjectName("lblLevel");
    lblLevel->setGeometry(408, 16, 41, 25);
    lblLevel->setAlignment(Qt::AlignCenter);
    QFont bold = lblLevel->font();
    bold.setBold(true);
    lblLevel->setFont(bold);
    // A 25-pixel vertical scroll bar serves as a spin control beside lblLevel, which shows the
    // number it holds.
    spnLevel = new QScrollBar(Qt::Vertical, this);
    spnLevel->setObjectName("spnLevel");
    spnLevel->setGeometry(448, 13, 25, 25);
    spnLevel->setInvertedAppearance(true);
    spnLevel->setInvertedControls(true);
    spnLevel->setRange(LowestLevelNumber, HighestLevelNumber);
    // A page step of 1 makes a click in the trough move one level, as the arrows do.
    spnLevel->setPageStep(1);
    // A scroll bar's upper arrow lowers its value; a spin control's raises
    // it. The step is turned round before it takes effect; with the controls
    // inverted the Up key steps as the upper arrow does.
    connect(spnLevel, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
        // The signal comes after the slider position has moved but before the value is set, so
        // replacing the position here reverses the step. For example, at 5 an add action lands on
        // 4 instead of 6. setSliderPosition keeps the result inside the range, so a step past
        // either end leaves the number unchanged.
        case QAbstractSlider::SliderPageStepAdd: spnLevel->setSliderPosition(spnLevel->value() - 1); break;
        case QAbstractSlider::SliderSingleStepSub:
        case QAbstractSlider::SliderPageStepSub: spnLevel->setSliderPosition(spnLevel->value() + 1); break;
        default: break;
        }
    });
    // With strong focus, the scroll bar takes part in the Tab order and can be stepped with the
    // arrow keys.
    spnLevel->setFocusPolicy(Qt::StrongFocus);
    Caption(this, tr("Skill Level:"), 320, 40);
    cbxSkill = new QComboBox(this);
    cbxSkill->setObjectName("cbxSkill");
    cbxSkill->setGeometry(320, 56, 153, 21);
    Caption(this, tr("Save in Level Folder:"), 320, 88);
    cbxlevfolders = new QComboBox(this);
    cbxlevfolders->setObjectName("cbxlevfolders");
    cbxlevfolders->setGeometry(320, 104, 153, 21);
    cmdOkay = new QPushButton(this);
    cmdOkay->setObjectName("cmdOkay");
    cmdOkay->setGeometry(320, 136, 153, 33);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(320, 176, 153, 33);

    // Loading, in its order.
    filling_ = true;
    // form_ holds the values loaded here. Okay writes the edited controls back into this same
    // object before handing it on.
    form_ = OpenLevelInfo(gs_);
    txtTitle->setText(FromCp1252(form_.title));
    txtAuthor->setText(FromCp1252(form_.author));
    txtHint->setPlainText(FromCp1252(form_.hint));
    // Outside save mode the number cannot be changed: only lblLevel shows it. Okay still reads the
    // hidden scroll bar's value.
    spnLevel->setVisible(form_.saveMode);
    cmdOkay->setText(form_.saveMode ? tr("&Save") : tr("&Okay"));
    // The valueChanged connection is made only later, so the label is set by hand here.
    spnLevel->setValue(form_.number);
    lblLevel->setText(QString::number(form_.number));
    setWindowTitle(tr("%1 Level Information").arg(QString::fromStdString(ProductTitle())));
    for (const std::string& name : gs_.SkillNames)
        cbxSkill->addItem(FromCp1252(name));
    // The skill index is a position in gs_.SkillNames, the same order in which the box was filled.
    cbxSkill->setCurrentIndex(form_.skill);
    for (const std::string& name : form_.folders.names)
        cbxlevfolders->addItem(QFile::decodeName(QByteArray::fromStdString(name)));
    cbxlevfolders->setCurrentIndex(form_.folders.selected);
    filling_ = false;

    connect(spnLevel, &QScrollBar::valueChanged, this,
            [this](int value) { lblLevel->setText(QString::number(value)); });
    connect(cbxlevfolders, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Each change of folder reaches ChooseInfoFolder at once, with the shared form_. The check
        // skips any change that happens while the controls are being filled.
        if (!filling_)
            ChooseInfoFolder(gs_, form_, index);
    });
    connect(cmdOkay, &QPushButton::clicked, this, &frmLevelInfo::Okay);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLevelInfo::reject);

    setTabOrder(txtTitle, txtAuthor);
    setTabOrder(txtAuthor, txtHint);
    setTabOrder(txtHint, spnLevel);
    setTabOrder(spnLevel, cbxSkill);
    setTabOrder(cbxSkill, cbxlevfolders);
    setTabOrder(cbxlevfolders, cmdOkay);
    setTabOrder(cmdOkay, cmdCancel);
    // The lock box comes last in the Tab order, after Cancel, although it sits below the hint.
    setTabOrder(cmdCancel, chkLock);
    txtTitle->setFocus();
}

void frmLevelInfo::showEvent(QShowEvent* event)
{
    // Each time the dialog becomes active.
    chkLock->setChecked(false);
    chkLock->setVisible(gs_.SaveLockOption);
    QDialog::showEvent(event);
}

void frmLevelInfo::Okay()
{
    form_.title = ToCp1252(txtTitle->text());
    form_.author = ToCp1252(txtAuthor->text());
    form_.hint = ToCp1252(txtHint->toPlainText());
    form_.skill = cbxSkill->currentIndex();
    form_.number = spnLevel->value();
    form_.folders.selected = cbxlevfolders->currentIndex();
    // isHidden reflects only whether the box itself was hidden in showEvent, so the answer holds
    // even when the dialog is not on screen.
    form_.lockVisible = !chkLock->isHidden();
    form_.lockTicked = chkLock->isChecked();
    AcceptLevelInfo(gs_, form_);
    // The dialog is accepted after AcceptLevelInfo returns, whatever that call did.
    accept();
}

void frmLevelInfo::reject()
{
    // Overriding reject routes Escape and the window's close button through CancelLevelInfo, as
    // well as the Cancel button.
    CancelLevelInfo(gs_);
    QDialog::reject();
}

} // namespace kelvory

// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerCommands.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QToolTip>
#include <QWidget>

namespace {

// The window's context keeps the translations the texts had when the window held them.
QString translated(const char *text)
{
    // Looks the text up at each call, so the result follows the language installed at that moment.
    return QCoreApplication::translate("dazidaz_player", text);
}

}  // namespace

// The rows must stand in the order of the Id values: tipText() and bind() fetch a row with
// table().at(id), while the loops go by entry.id. A row put in the wrong place would give a
// command the tip of another.
const QList<PlayerCommands::Entry> &PlayerCommands::table()
{
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools and leaves them as they
    // are; translated() looks them up later, so its context must be the one named here. Play and
    // Pause share the space bar. Qt treats a key held by two active shortcuts of one window as
    // ambiguous and triggers neither, so only one of the two may be active at a time.
    static const QList<Entry> entries = {
        {Open, QT_TRANSLATE_NOOP("dazidaz_player", "Open..."), QT_TRANSLATE_NOOP("dazidaz_player", "open file"),
         {QKeySequence(QKeySequence::Open)}, {-5, 25}},
        {Backward, QT_TRANSLATE_NOOP("dazidaz_player", "backward"), QT_TRANSLATE_NOOP("dazidaz_player", "backward"),
         {QKeySequence(Qt::Key_PageUp)}, {-10, 25}},
        {Forward, QT_TRANSLATE_NOOP("dazidaz_player", "forward"), QT_TRANSLATE_NOOP("dazidaz_player", "forward"),
         {QKeySequence(Qt::Key_PageDown)}, {-5, 25}},
        {Stop, QT_TRANSLATE_NOOP("dazidaz_player", "stop"), QT_TRANSLATE_NOOP("dazidaz_player", "stop"), {}, {5, 25}},
        {Play, QT_TRANSLATE_NOOP("dazidaz_player", "play"), QT_TRANSLATE_NOOP("dazidaz_player", "play"),
         {QKeySequence(Qt::Key_Space)}, {10, 30}},
        {Pause, QT_TRANSLATE_NOOP("dazidaz_player", "pause"), QT_TRANSLATE_NOOP("dazidaz_player", "pause"),
         {QKeySequence(Qt::Key_Space)}, {5, 30}},
        {Snapshot, QT_TRANSLATE_NOOP("dazidaz_player", "Snapshot"), QT_TRANSLATE_NOOP("dazidaz_player", "ScreenShot"),
         {QKeySequence(Qt::Key_S)}, {-15, 25}},
        {Layout, QT_TRANSLATE_NOOP("dazidaz_player", "change layout"),
         QT_TRANSLATE_NOOP("dazidaz_player", "change layout"), {QKeySequence(Qt::Key_L)}, {-20, 25}},
        {Convert, QT_TRANSLATE_NOOP("dazidaz_player", "Convert & Upload"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Convert & Upload"), {}, {-2, 25}},
        {Settings, QT_TRANSLATE_NOOP("dazidaz_player", "Setting"), QT_TRANSLATE_NOOP("dazidaz_player", "Setting"), {},
         {0, 25}},
        {SeekBack, QT_TRANSLATE_NOOP("dazidaz_player", "10 seconds back"),
         QT_TRANSLATE_NOOP("dazidaz_player", "10 seconds back"), {QKeySequence(Qt::Key_Left)}, {}},
        {SeekForward, QT_TRANSLATE_NOOP("dazidaz_player", "10 seconds on"),
         QT_TRANSLATE_NOOP("dazidaz_player", "10 seconds on"), {QKeySequence(Qt::Key_Right)}, {}},
        {VolumeUp, QT_TRANSLATE_NOOP("dazidaz_player", "Louder"), QT_TRANSLATE_NOOP("dazidaz_player", "Louder"),
         {QKeySequence(Qt::Key_Up)}, {}},
        {VolumeDown, QT_TRANSLATE_NOOP("dazidaz_player", "Quieter"), QT_TRANSLATE_NOOP("dazidaz_player", "Quieter"),
         {QKeySequence(Qt::Key_Down)}, {}},
        {Mute, QT_TRANSLATE_NOOP("dazidaz_player", "Mute"), QT_TRANSLATE_NOOP("dazidaz_player", "Mute"),
         {QKeySequence(Qt::Key_M)}, {}},
        {FullScreen, QT_TRANSLATE_NOOP("dazidaz_player", "Full screen"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Full screen"), {QKeySequence(Qt::Key_F), QKeySequence(Qt::Key_F11)}, {}},
        {LeaveFullScreen, QT_TRANSLATE_NOOP("dazidaz_player", "Leave full screen"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Leave full screen"), {QKeySequence(Qt::Key_Escape)}, {}},
        {Quit, QT_TRANSLATE_NOOP("dazidaz_player", "Quit"), QT_TRANSLATE_NOOP("dazidaz_player", "Quit"),
         {QKeySequence(Qt::CTRL | Qt::Key_Q)}, {}},
        {Faster, QT_TRANSLATE_NOOP("dazidaz_player", "Faster"), QT_TRANSLATE_NOOP("dazidaz_player", "Faster"),
         {QKeySequence(Qt::Key_BracketRight)}, {}},
        {Slower, QT_TRANSLATE_NOOP("dazidaz_player", "Slower"), QT_TRANSLATE_NOOP("dazidaz_player", "Slower"),
         {QKeySequence(Qt::Key_BracketLeft)}, {}},
        {NormalSpeed, QT_TRANSLATE_NOOP("dazidaz_player", "Normal speed"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Normal speed"), {QKeySequence(Qt::Key_Backspace)}, {}},
        {NextMark, QT_TRANSLATE_NOOP("dazidaz_player", "Next mark"), QT_TRANSLATE_NOOP("dazidaz_player", "Next mark"),
         {QKeySequence(Qt::Key_N)}, {}},
        {PreviousMark, QT_TRANSLATE_NOOP("dazidaz_player", "Previous mark"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Previous mark"), {QKeySequence(Qt::Key_P)}, {}},
        {FromStart, QT_TRANSLATE_NOOP("dazidaz_player", "From the start"),
         QT_TRANSLATE_NOOP("dazidaz_player", "From the start"), {QKeySequence(Qt::Key_Home)}, {}},
        {NextPicture, QT_TRANSLATE_NOOP("dazidaz_player", "Next picture"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Next picture"), {QKeySequence(Qt::Key_Period)}, {}},
        {PreviousPicture, QT_TRANSLATE_NOOP("dazidaz_player", "Previous picture"),
         QT_TRANSLATE_NOOP("dazidaz_player", "Previous picture"), {QKeySequence(Qt::Key_Comma)}, {}},
    };
    return entries;
}

// The actions are children of this object, which is itself a child of the window, so none of them
// needs deleting by hand.
PlayerCommands::PlayerCommands(QWidget *window) : QObject(window), m_pWindow(window)
{
    for (const Entry &entry : table()) {
        // An id must be below Count and appear in one row only; a second row would replace the
        // pointer to the first action while that action kept its keys.
        Q_ASSERT(m_actions.size() > size_t(entry.id) && !m_actions[entry.id]);
        auto *action = new QAction(this);
        action->setShortcuts(entry.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only through a widget that holds its action, so commands without a
        // button or menu entry depend on this too.
        window->addAction(action);
        m_actions[entry.id] = action;
    }
    // Comes after the loop because retranslate() uses the action of every row. No button is bound
    // yet, so it sets just the actions' texts.
    retranslate();
}

// Full screen has the keys F and F11 and gives "Full screen (F)"; Stop has no key and gives its
// bare text.
QString PlayerCommands::tipText(Id id) const
{
    const Entry &entry = table().at(id);
    const QString text = translated(entry.tip);
    if (entry.keys.isEmpty())
        return text;
    // The pattern is translated as well, so that a language can place the key differently. Both
    // values go in with one arg() call, so a percent sign in the first is not taken for a place
    // marker.
    return QCoreApplication::translate("dazidaz_player", "%1 (%2)").arg(text, entry.keys.first().toString(QKeySequence::NativeText));
}

void PlayerCommands::retranslate()
{
    for (const Entry &entry : table()) {
        QAction *action = m_actions[entry.id];
        action->setText(translated(entry.text));
        action->setToolTip(tipText(entry.id));
        // Commands without a bound button have a null pointer here. A bound button holds copies of
        // the texts, which would stay in the old language if they were not set again.
        if (QAbstractButton *button = m_buttons[entry.id]) {
            button->setAccessibleName(translated(entry.tip));
            button->setAccessibleDescription(action->toolTip());
        }
    }
}

// Ties a button to its action in both directions: a click triggers the action, and the action's
// visibility drives the button's. Code that wants to hide the button should therefore hide the
// action.
void PlayerCommands::bind(Id id, QAbstractButton *button)
{
    QAction *action = m_actions[id];
    // Lets retranslate() and showTipAt() find the button. Binding another button to the same id
    // replaces this entry, but the connections of the earlier button remain.
    m_buttons[id] = button;
    // visibleChanged reports later changes only, so the present state has to be copied once.
    button->setVisible(action->isVisible());
    button->setAccessibleName(translated(table().at(id).tip));
    button->setAccessibleDescription(action->toolTip());
    connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    connect(action, &QAction::visibleChanged, button, [action, button] { button->setVisible(action->isVisible()); });
}

void PlayerCommands::showTipAt(const QPoint &pos) const
{
    for (const Entry &entry : table()) {
        const QAbstractButton *button = m_buttons[entry.id];
        // isVisible() is also false while a parent of the button is hidden, so a hidden strip
        // shows no tips.
        if (!button || !button->isVisible())
            continue;
        // The button may be nested several widgets deep, so its corner is converted to window
        // coordinates, the ones pos uses. mapTo() requires the window to be an ancestor of the
        // button.
        const QRect area(button->mapTo(m_pWindow, QPoint(0, 0)), button->size());
        // With a Play button at (100, 500) and its offset of (10, 30), the tip appears at (110,
        // 530) in the window, converted to screen coordinates.
        if (area.contains(pos))
            QToolTip::showText(m_pWindow->mapToGlobal(area.topLeft() + entry.tipOffset), tipText(entry.id), m_pWindow);
    }
}

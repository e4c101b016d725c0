// SPDX-License-Identifier: GPL-3.0-or-later
// The player's commands, each one QAction made once from one table: its menu text, keys,
// tool tip and accessible texts. Buttons, shortcuts, the right-click menu and the tool tips
// shown over the control strip all use these actions, so that they cannot disagree.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>

#include <array>

class QAbstractButton;
class QWidget;

class PlayerCommands : public QObject
{
    Q_OBJECT

public:
    enum Id {
        Open,
        Backward,
        Forward,
        Stop,
        Play,
        Pause,
        Snapshot,
        Layout,
        Convert,
        Settings,
        SeekBack,
        SeekForward,
        VolumeUp,
        VolumeDown,
        Mute,
        FullScreen,
        LeaveFullScreen,
        Quit,
        Faster,
        Slower,
        NormalSpeed,
        NextMark,
        PreviousMark,
        FromStart,
        NextPicture,
        PreviousPicture,
        Count
    };

    struct Entry
    {
        Id id;
        // Menu text (the action's text), in the window's translation context.
        const char *text;
        // Tool tip and accessible name; the first key is added to the tip in brackets.
        const char *tip;
        QList<QKeySequence> keys;
        // Where the tip of the command's button shows, from the button's top left corner.
        QPoint tipOffset;
    };
    static const QList<Entry> &table();

    // Makes every action and adds it to window, whose shortcuts they become.
    explicit PlayerCommands(QWidget *window);

    QAction *action(Id id) const { return m_actions[id]; }
    // The button runs the action when clicked and is shown while the action is visible.
    void bind(Id id, QAbstractButton *button);
    QAbstractButton *button(Id id) const { return m_buttons[id]; }

    // "text (key)" as shown over the buttons.
    QString tipText(Id id) const;
    // Shows the tip of the visible bound button under pos (window coordinates).
    void showTipAt(const QPoint &pos) const;
    // Texts again in the current language (after a language change).
    void retranslate();

private:
    QWidget *m_pWindow;
    std::array<QAction *, Count> m_actions{};
    std::array<QAbstractButton *, Count> m_buttons{};
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal, so that Ctrl-C cancels like the caller's
// "cancel" and unfinished outputs are removed. A second interrupt ends the process at once.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace lumoconv {

class InterruptWatcher : public QObject {
    Q_OBJECT
public:
    explicit InterruptWatcher(QObject* parent = nullptr);
    ~InterruptWatcher() override;

signals:
    void interrupted();

private slots:
    void onActivated();

private:
    std::unique_ptr<QSocketNotifier> m_pNotifier;
};

}  // namespace lumoconv

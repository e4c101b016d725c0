// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultMessage.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

// Builds the closing message of a run and acts on the button that dismissed it. text() joins the
// headline, the files and a damage note, with blank lines between these parts; show() puts the
// result in a modal box. The extra buttons depend on the file list, and their actions run after
// the box has closed.
QString ResultMessage::text(const QString &headline, const QStringList &files, quint64 skippedBytes)
{
    QStringList lines{headline};
    if (!files.isEmpty()) {
        lines << QString();
        // Five files are listed by path; six become "6 files in" and a folder.
        if (files.size() <= kNamedFiles) {
            for (const QString &file : files)
                lines << QDir::toNativeSeparators(file);
        } else {
            // The folder is that of the first file, so the line holds for files that share one
            // folder.
            lines << tr("%1 files in %2")
                         .arg(files.size())
                         .arg(QDir::toNativeSeparators(QFileInfo(files.first()).absolutePath()));
        }
    }
    if (skippedBytes > 0)
        lines << QString() << tr("The recording is damaged: %1 bytes could not be read and were skipped.").arg(skippedBytes);
    return lines.join(QLatin1Char('\n'));
}

void ResultMessage::show(QWidget *parent, const QString &headline, const QStringList &files, quint64 skippedBytes,
                         bool offerPlay)
{
    QMessageBox box(QMessageBox::Information, QString(), text(headline, files, skippedBytes), QMessageBox::Ok, parent);
    // Paths are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    // These stay null when a button is not offered, and the checks after exec() test for that
    // before comparing.
    QPushButton *open = nullptr;
    QPushButton *play = nullptr;
    if (!files.isEmpty())
        open = box.addButton(tr("Open folder"), QMessageBox::ActionRole);
    if (offerPlay && files.size() == 1)
        play = box.addButton(tr("Play"), QMessageBox::ActionRole);
    // Enter therefore dismisses the message and opens nothing.
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (open && box.clickedButton() == open)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(files.first()).absolutePath()));
    else if (play && box.clickedButton() == play)
        QDesktopServices::openUrl(QUrl::fromLocalFile(files.first()));
}

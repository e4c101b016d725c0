// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiYouTubeUploadItem.h"

#include "ui_UiYouTubeUploadItem.h"

#include "FileChapters.h"

#include <QEvent>
#include <QLayout>

UiYouTubeUploadItem::UiYouTubeUploadItem(const QString &path, bool whiteBackground, QWidget *parent)
    : QToolButton(parent), m_ui(std::make_unique<Ui::UiYouTubeUploadItem>())
{
    m_ui->setupUi(this);
    // A row as wide as the list; long details are cut at its edge instead of widening it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Details are text the user typed or file names, never markup.
    QSizePolicy rest(QSizePolicy::Ignored, QSizePolicy::Preferred);
    rest.setHorizontalStretch(1);
    for (QLabel *label : {m_ui->labelTitle, m_ui->labelFile, m_ui->labelDes, m_ui->labelKeyword}) {
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(rest);
    }
    alignCaptions();
    const QString background = whiteBackground ? QStringLiteral("white") : QStringLiteral("#eeeeee");
    setStyleSheet(styleSheet()
                  + QStringLiteral("QWidget#UiYouTubeUploadItem{border-radius: 0px;border:1px solid rgba(0, 0, 0, 0);"
                                   "background-color:%1;}")
                        .arg(background));

    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    m_record.path = path;
    // YouTube takes titles of at most 100 characters.
    m_record.title = (dot < 0 ? fileName : fileName.left(dot)).left(100);
    m_ui->labelTitle->setText(m_record.title);
    m_ui->labelFile->setText(fileName);
    showPermission();
    // Chapters in the file (where the stream changes, from the conversion) become YouTube's
    // time stamps when there are enough of them far enough apart.
    QVector<lumo::Chapter> chapters;
    qint64 lengthMs = 0;
    if (media::readFileChapters(path, &chapters, &lengthMs))
        m_record.chapters = lumo::chapterStamps(lumo::youTubeChapters(chapters, lengthMs));
    m_record.addChapters = !m_record.chapters.isEmpty();
}

UiYouTubeUploadItem::~UiYouTubeUploadItem() = default;

// A tool button sizes itself by its icon and text; the row's size is that of its content.
QSize UiYouTubeUploadItem::sizeHint() const
{
    return layout()->sizeHint().expandedTo(minimumSize());
}

QSize UiYouTubeUploadItem::minimumSizeHint() const
{
    return layout()->minimumSize().expandedTo(minimumSize());
}

void UiYouTubeUploadItem::setTitle(const QString &title)
{
    m_record.title = title;
    m_ui->labelTitle->setText(title);
}

void UiYouTubeUploadItem::setDescription(const QString &description)
{
    m_record.description = description;
    QString shown = description;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    m_ui->labelDes->setText(shown);
}

void UiYouTubeUploadItem::setKeyword(const QString &keywords)
{
    m_record.keywords = keywords;
    m_ui->labelKeyword->setText(keywords);
}

void UiYouTubeUploadItem::setPermission(int permission)
{
    m_record.permission = permission;
    showPermission();
}

void UiYouTubeUploadItem::showPermission()
{
    m_ui->labelPermission->setText(m_record.permission == 0 ? tr("Public") : tr("Private"));
}

// The captions share one width, so that the colons line up.
void UiYouTubeUploadItem::alignCaptions()
{
    const QList<QLabel *> captions{m_ui->labelFileTitle, m_ui->labelDesTitle, m_ui->labelKeywordTitle,
                                   m_ui->labelPermissionTitle};
    int width = 0;
    for (QLabel *caption : captions) {
        caption->setMinimumWidth(0);
        width = qMax(width, caption->sizeHint().width());
    }
    for (QLabel *caption : captions) {
        caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        caption->setMinimumWidth(width);
    }
}

void UiYouTubeUploadItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        showPermission();
        alignCaptions();
    }
    QToolButton::changeEvent(event);
}

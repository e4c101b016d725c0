// SPDX-License-Identifier: GPL-3.0-or-later
#include "UiYouTubeUpload.h"

#include "ui_UiYouTubeUpload.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>

// Lets the user edit the details of several videos through one set of fields. setFiles() adds
// rows, a click loads a row's record into the fields, and the change slots write edits back to the
// row in m_pChosen. That pointer is null while fields are loaded or cleared, which keeps those
// changes out of the records. After OK the rows stay until takeItems() collects them; closing the
// window discards them.
UiYouTubeUpload::UiYouTubeUpload(QWidget *parent)
    : QFrame(parent), m_ui(std::make_unique<Ui::UiYouTubeUpload>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowFlags(0x08000103));
    setWindowModality(Qt::WindowModal);
    m_group.setExclusive(true);

    // Neither "<", "^" nor ">" can be typed.
    auto *validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^<^>]+")), this);
    m_ui->lineEditTitle->setValidator(validator);
    m_ui->lineEditKeyword->setValidator(validator);
    m_ui->lineEditTitle->setMaxLength(kTitleMax);
    m_ui->lineEditKeyword->setMaxLength(kKeywordsMax);
    // setFiles() counts on this last item: it takes it off, appends its rows and adds a new
    // stretch.
    m_ui->vLayoutUpload->addStretch();
    // Below the permission, for videos that carry chapters.
    m_pChapters = new QCheckBox(tr("Add the chapters to the description"), m_ui->widgetInfo);
    m_pChapters->setObjectName(QStringLiteral("checkBoxChapters"));
    m_pChapters->hide();
    // rowCount() is the first free row, so the box lands below what the form already holds.
    if (auto *grid = qobject_cast<QGridLayout *>(m_ui->widgetInfo->layout()))
        grid->addWidget(m_pChapters, grid->rowCount(), 1);
    connect(m_pChapters, &QCheckBox::toggled, this, [this](bool on) {
        if (m_pChosen)
            m_pChosen->setAddChapters(on);
    });
    hide();
}

UiYouTubeUpload::~UiYouTubeUpload() = default;

QList<UiYouTubeUploadItem *> UiYouTubeUpload::rows() const
{
    // The layout is the one list of rows, and its order is the order of the results. The stretch
    // has no widget, so the cast gives null and it is skipped.
    QList<UiYouTubeUploadItem *> result;
    for (int i = 0; i < m_ui->vLayoutUpload->count(); ++i) {
        if (auto *row = qobject_cast<UiYouTubeUploadItem *>(m_ui->vLayoutUpload->itemAt(i)->widget()))
            result.append(row);
    }
    return result;
}

bool UiYouTubeUpload::setFiles(const QStringList &paths)
{
    QVBoxLayout *layout = m_ui->vLayoutUpload;
    // The stretch stays below the rows.
    if (QLayoutItem *stretch = layout->takeAt(layout->count() - 1)) {
        // A last item that holds a widget is a row, not the stretch, and goes back.
        if (stretch->widget())
            layout->addItem(stretch);
        else
            delete stretch;
    }
    // Counting the existing rows carries the stripes on across calls: after three rows the next
    // has count 3, which is odd, and gets the grey background.
    int count = int(rows().size());
    bool added = false;
    for (const QString &path : paths) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        // Upper case makes "clip.mp4" and "CLIP.MP4" equal; a path without a dot gives an empty
        // extension and is passed over.
        const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toUpper();
        if (!m_filePattern.match(extension).hasMatch())
            continue;
        auto *row = new UiYouTubeUploadItem(path, count % 2 == 0, m_ui->scrollAreaWidgetContents);
        layout->addWidget(row);
        m_group.addButton(row);
        connect(row, &QAbstractButton::clicked, this, &UiYouTubeUpload::onItemClicked);
        ++count;
        added = true;
    }
    layout->addStretch();
    updateOkButton();
    return added;
}

void UiYouTubeUpload::onItemClicked()
{
    auto *row = qobject_cast<UiYouTubeUploadItem *>(sender());
    if (!row)
        return;
    // The fields take the row's values; their change signals then find them unchanged.
    m_pChosen = nullptr;
    // Were the previous row still chosen, the setters below would write this row's values into it
    // through the change slots.
    const YouTubeItemRecord record = row->record();
    m_ui->lineEditTitle->setText(record.title);
    m_ui->textEditDescription->setPlainText(record.description);
    m_ui->lineEditKeyword->setText(record.keywords);
    m_ui->cbxPermission->setCurrentIndex(record.permission == 0 ? 0 : 1);
    m_pChapters->setChecked(record.addChapters);
    m_pChapters->setToolTip(record.chapters);
    m_pChapters->setVisible(!record.chapters.isEmpty());
    m_pChosen = row;
    m_ui->widgetInfo->setEnabled(true);
}

void UiYouTubeUpload::on_lineEditTitle_textChanged(const QString &arg1)
{
    if (!m_pChosen)
        return;
    m_pChosen->setTitle(arg1);
    updateOkButton();
}

QString UiYouTubeUpload::cleanDescription(const QString &text)
{
    // Brackets go before the cut, so they do not use up any of the byte limit.
    QString clean = text;
    clean.remove(QLatin1Char('<'));
    clean.remove(QLatin1Char('>'));
    return cutToBytes(clean, kDescriptionMaxBytes);
}

QString UiYouTubeUpload::cutToBytes(const QString &text, int maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    // Cut at a whole character: drop characters from the end until the bytes fit.
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        // A surrogate pair counts as one step of two units, since half a pair is no valid
        // character. With "a€" and a limit of 3, "a" takes 1 byte, "€" would bring the sum to 4,
        // and "a" is returned.
        const int step = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int size = int(text.mid(end, step).toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += step;
    }
    return text.left(end);
}

QString UiYouTubeUpload::descriptionWithChapters(const QString &description, const QString &chapters)
{
    if (chapters.isEmpty())
        return description;
    const QString separator = QStringLiteral("\n\n");
    // The separator is ASCII, so its length is also its byte count. Stamps of 300 bytes leave 5000
    // - 300 - 2 = 4698 bytes for the user's text; stamps of 4998 leave 0, and the stamps stand
    // alone.
    const int room = kDescriptionMaxBytes - int(chapters.toUtf8().size()) - int(separator.size());
    if (room < 0)
        return description;  // stamps that do not fit are left out whole
    const QString text = cutToBytes(description, room);
    return text.isEmpty() ? chapters : text + separator + chapters;
}

void UiYouTubeUpload::on_textEditDescription_textChanged()
{
    if (!m_pChosen)
        return;
    // The record gets the cleaned text, while the field keeps showing what was typed.
    m_pChosen->setDescription(cleanDescription(m_ui->textEditDescription->toPlainText()));
}

void UiYouTubeUpload::on_lineEditKeyword_textChanged(const QString &arg1)
{
    if (m_pChosen)
        m_pChosen->setKeyword(arg1);
}

void UiYouTubeUpload::on_cbxPermission_currentIndexChanged(int index)
{
    // The list index is the stored permission: 0 is public, 1 private.
    if (m_pChosen)
        m_pChosen->setPermission(index);
}

void UiYouTubeUpload::updateOkButton()
{
    // YouTube refuses a video without a title.
    bool allTitled = true;
    // A title of spaces counts as missing, and one such row is enough to disable OK.
    for (const UiYouTubeUploadItem *row : rows())
        allTitled = allTitled && !row->record().title.trimmed().isEmpty();
    m_ui->btnOK->setEnabled(allTitled);
}

void UiYouTubeUpload::on_btnOK_clicked()
{
    // hide(), not close(): closeEvent() would delete the rows before takeItems() could collect
    // them, and would report a cancel.
    hide();
    emit btnOKclicked();
}

void UiYouTubeUpload::on_btnCancel_clicked()
{
    // The cleanup and the signal are in closeEvent(), so closing the window by other means cancels
    // in the same way.
    close();
}

void UiYouTubeUpload::closeEvent(QCloseEvent *event)
{
    removeItems();
    emit btnCancelclicked();
    QFrame::closeEvent(event);
}

QList<YouTubeItemRecord> UiYouTubeUpload::takeItems()
{
    QList<YouTubeItemRecord> result;
    // rows() returns a separate list, so taking widgets out of the layout does not disturb the
    // loop.
    for (UiYouTubeUploadItem *row : rows()) {
        m_group.removeButton(row);
        YouTubeItemRecord record = row->record();
        // The stamps join the description here, in the copy that is handed out, so the editing
        // area shows the user's text without them.
        if (record.addChapters)
            record.description = descriptionWithChapters(record.description, record.chapters);
        result.append(record);
        m_ui->vLayoutUpload->removeWidget(row);
        delete row;
    }
    // No rows are left by now; this call drops the pointer to the deleted chosen row and empties
    // the fields.
    removeItems();
    return result;
}

void UiYouTubeUpload::removeItems()
{
    for (UiYouTubeUploadItem *row : rows()) {
        m_group.removeButton(row);
        m_ui->vLayoutUpload->removeWidget(row);
        delete row;
    }
    // Must come before the clear() calls: they emit change signals, and the slots would otherwise
    // write to a deleted row.
    m_pChosen = nullptr;
    m_ui->lineEditTitle->clear();
    m_ui->textEditDescription->clear();
    m_ui->lineEditKeyword->clear();
    m_ui->cbxPermission->setCurrentIndex(0);
    m_pChapters->hide();
    m_ui->widgetInfo->setEnabled(false);
    updateOkButton();
}

void UiYouTubeUpload::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The box is made in code, so retranslateUi() does not reach it.
        if (m_pChapters)
            m_pChapters->setText(tr("Add the chapters to the description"));
    }
    QFrame::changeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "myListView.h"

#include "LayoutFile.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <QStandardItem>

// Shows pictures with two-line captions in a grid and previews the one under the mouse in a
// separate label. setItems() stores the description and both size estimates in each item but
// leaves the caption empty; updateSizeTexts() must follow to build the captions, and it refits the
// grid to them. Entering an item fills and shows the popup, and entering the empty viewport hides
// it.
myListView::myListView(QWidget *parent)
    : QListView(parent), m_pModel(new QStandardItemModel(0, 1, this)),
      m_pPopup(new QLabel(nullptr, Qt::FramelessWindowHint | Qt::Tool))
{
    setViewMode(QListView::IconMode);
    // Without tracking, entered and viewportEntered come only while a mouse button is held.
    setMouseTracking(true);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setMovement(QListView::Static);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(m_pModel);
    connect(this, &QListView::entered, this, &myListView::popWindow);
    connect(this, &QListView::viewportEntered, m_pPopup.data(), &QWidget::hide);
}

myListView::~myListView()
{
    delete m_pPopup.data();
}

bool myListView::setItems(const QStringList &pictures, const QList<quint64> &sizes,
                          const QStringList &descriptions)
{
    const int n = pictures.size();
    // Checked before anything changes: 3 pictures need 3 descriptions and 4 sizes.
    if (descriptions.size() != n || sizes.size() != n + 1)
        return false;
    m_pictures = pictures;
    m_pModel->setRowCount(n);
    // The last size is the duration, and the MP4 estimate is taken from it alone, so all rows
    // share one value.
    const quint64 mp4 = lumoconv::mp4Estimate(qint64(sizes.last()));
    for (int i = 0; i < n; ++i) {
        auto *item = new QStandardItem(QIcon(pictures.at(i)), QString());
        item->setDragEnabled(false);
        item->setData(descriptions.at(i), DescriptionRole);
        item->setData(QVariant::fromValue<quint64>(sizes.at(i)), MovSizeRole);
        item->setData(QVariant::fromValue<quint64>(mp4), Mp4SizeRole);
        m_pModel->setItem(i, 0, item);
    }
    return true;
}

void myListView::clearItems()
{
    m_pModel->clear();
    m_pictures.clear();
    m_pPopup->hide();
}

void myListView::updateSizeTexts(bool mov)
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        QStandardItem *item = m_pModel->item(row, 0);
        const QString size = mov ? QString::number(item->data(MovSizeRole).toULongLong())
                                 : QString::number(item->data(Mp4SizeRole).toULongLong());
        item->setText(item->data(DescriptionRole).toString() + QLatin1Char('\n')
                      + QCoreApplication::translate("myListView", "size:%1MB").arg(size));
    }
    fitGrid();
    doItemsLayout();
}

void myListView::fitGrid()
{
    // Each caption's two lines whole below the picture, in whatever script they are written.
    if (!m_formGrid.isValid())
        m_formGrid = gridSize();
    ensurePolished();
    const QFontMetrics metrics(font());
    // Starts from the form's saved width, not the current grid's, so the grid narrows again when
    // captions get shorter.
    int width = m_formGrid.width();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        for (const QString &line : m_pModel->item(row, 0)->text().split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line) + 2 * kCaptionMargin);
    }
    // Icon, two text lines and three margins: a 90 high icon with a line spacing of 15 needs 90 +
    // 30 + 12 = 132.
    const int height = qMax(m_formGrid.height(), iconSize().height() + 2 * metrics.lineSpacing() + 3 * kCaptionMargin);
    setGridSize(QSize(width, height));
    // One row of the grid stays in view above the scroll bar.
    setMinimumHeight(height + 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
}

void myListView::popWindow(QModelIndex item)
{
    const int row = item.row();
    if (row == m_nLastPopupRow && m_pPopup->isVisible())
        return;
    QPixmap picture;
    // An invalid index has row -1. For it, or for a file that does not load, the pixmap stays null
    // and the popup gets an empty size.
    if (row >= 0 && row < m_pictures.size() && picture.load(m_pictures.at(row)))
        picture = picture.scaledToHeight(180, Qt::FastTransformation);
    m_pPopup->setPixmap(picture);
    if (!m_pPopup->isVisible())
        m_pPopup->show();
    m_pPopup->resize(picture.size());
    m_nLastPopupRow = row;
}

void myListView::setPopupParent(QWidget *widget)
{
    // The new parent owns the popup from here on. The popup becomes its child widget, so
    // movePopup() then takes the parent's coordinates instead of the screen's.
    m_pPopup->setParent(widget);
    m_pPopup->hide();
}

void myListView::movePopup(const QPoint &point)
{
    m_pPopup->move(point);
}

void myListView::hidePopup()
{
    if (m_pPopup->isVisible())
        m_pPopup->hide();
}

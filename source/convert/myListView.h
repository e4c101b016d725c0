// SPDX-License-Identifier: GPL-3.0-or-later
// The layout list of the conversion page: one icon row per layout with its picture,
// description and size estimate, and a preview popup that shows the picture larger while the
// mouse rests on a row.
#pragma once

#include <QLabel>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QStringList>

class myListView : public QListView
{
    Q_OBJECT
public:
    // Item data of each row.
    static constexpr int DescriptionRole = Qt::UserRole + 2;
    static constexpr int MovSizeRole = Qt::UserRole + 3;
    static constexpr int Mp4SizeRole = Qt::UserRole + 4;

    explicit myListView(QWidget *parent = nullptr);
    ~myListView() override;

    // sizes: one MOV estimate per picture, then the recording's duration in seconds. False
    // (and the list left as it was) when the lengths do not match.
    bool setItems(const QStringList &pictures, const QList<quint64> &sizes, const QStringList &descriptions);
    void clearItems();
    void updateSizeTexts(bool mov);
    void setPopupParent(QWidget *widget);
    void movePopup(const QPoint &point);
    void hidePopup();

    QStandardItemModel *itemModel() const { return m_pModel; }
    QLabel *popup() const { return m_pPopup.data(); }

protected slots:
    void popWindow(QModelIndex item);

private:
    // The grid as wide and high as the captions need, never smaller than the form's.
    void fitGrid();

    static constexpr int kCaptionMargin = 4;
    QStandardItemModel *m_pModel;
    QSize m_formGrid;
    QPointer<QLabel> m_pPopup;  // deleted here unless a new parent deleted it first
    QStringList m_pictures;
    int m_nLastPopupRow = 0;
};

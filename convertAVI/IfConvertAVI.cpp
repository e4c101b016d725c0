#include "IfConvertAVI.h"

#include "IfCodec.h"
#include "IfDecoder.h"
#include "IfLoadAndDecode.h"
#include "IfSaveAndEncode.h"

#include <QDateTime>

struct IfConvertAVI::Output {};

IfConvertAVI::IfConvertAVI(const QString& inputFile, const QString& outputFile, int layout, bool addTime,
                           QObject* parent)
    : IfConvertAVI(inputFile, QList<ConvertOutput>{ConvertOutput{outputFile, layout}}, addTime, parent)
{
}

IfConvertAVI::IfConvertAVI(const QString& inputFile, const QList<ConvertOutput>& outputs, bool addTime,
                           QObject* parent)
    : QObject(parent)
{
    registerConvertMetaTypes();
    start(inputFile, outputs, addTime);
}

IfConvertAVI::~IfConvertAVI() = default;

void IfConvertAVI::start(const QString&, const QList<ConvertOutput>&, bool)
{
    // Skeleton: the pipeline is not built yet; every run fails.
    connect(&m_timer, &QTimer::timeout, this, &IfConvertAVI::onTimeout);
    m_nStartTime = QDateTime::currentSecsSinceEpoch();
    m_timer.start(1000);
    QMetaObject::invokeMethod(this, "onSendComplete", Qt::QueuedConnection,
                              Q_ARG(COMPLETE_CODE, COMPLETE_CONVERT_FAILED));
}

void IfConvertAVI::cancel()
{
    m_nLeftTime = kCancellingWord;
}

void IfConvertAVI::onTimeout()
{
    emit sendProgress(uint(QDateTime::currentSecsSinceEpoch() - m_nStartTime), m_nComplete, m_nLeftTime);
}

void IfConvertAVI::onSendProgress(uint complete, uint leftTime)
{
    m_nComplete = complete;
    m_nLeftTime = leftTime + kTranscodingMark;
}

void IfConvertAVI::onSendComplete(COMPLETE_CODE code)
{
    emit receivedComplete(code);
}

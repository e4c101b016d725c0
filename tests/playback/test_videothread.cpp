// SPDX-License-Identifier: GPL-3.0-or-later
// The video thread fed directly with coded pictures and codec-info elements: layouts, codec
// changes, what lands on the screen surface, the combined 40 ms rule and damaged input.
#include "CVideoThread.h"
#include "CodedPictures.h"
#include "AspectFit.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QtTest>

#include <SDL.h>

using namespace testpics;

namespace {

// Texts of the messages seen since init() last cleared the list. codecChanges() counts decoder
// openings and closings in it, since it has no other view of them.
QStringList gMessages;
// The handler that was installed before collectMessages(). It is null until initTestCase() has
// stored it.
QtMessageHandler gPreviousHandler = nullptr;

// Stores every message but passes on only those above debug level, so the playback traces that
// initTestCase() switches on do not flood the test output while warnings still reach it.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    gMessages.append(text);
    if (type != QtDebugMsg)
        gPreviousHandler(type, context, text);
}

// Counts by prefix, so the rest of a trace line may change without breaking a test; the leading
// words may not.
int countMessages(const QString& start)
{
    int n = 0;
    for (const QString& m : std::as_const(gMessages))
        n += m.startsWith(start);
    return n;
}

// Channels are plain ints so that the differences taken in near() can go negative without
// wrapping.
struct Rgb {
    int r, g, b;
};
constexpr Rgb kRgbRed{255, 0, 0};
constexpr Rgb kRgbGreen{0, 255, 0};
constexpr Rgb kRgbBlue{0, 0, 255};
constexpr Rgb kRgbBlack{0, 0, 0};

// The pitch is in bytes, so the row is found on a byte pointer and only then read as 32-bit
// pixels. The shifts fit the RGB888 surface made in init(). Nothing is range-checked: x and y must
// lie on the surface.
Rgb pixel(SDL_Surface* s, int x, int y)
{
    const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    return Rgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

// Coding and colour conversion shift the values a little, so each channel may be off by up to 39:
// a red of 216 still passes for 255, 215 does not. The colours compared here differ by 255 in at
// least one channel and cannot be mistaken for each other.
bool near(Rgb a, Rgb b)
{
    return qAbs(a.r - b.r) < 40 && qAbs(a.g - b.g) < 40 && qAbs(a.b - b.b) < 40;
}

QString describe(Rgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b);
}

// One encodeFrame signal as received. The frame belongs to whoever takes the signal, here the
// test, and is released by freeEncoded().
struct Emitted {
    int type;
    AVFrame* frame;
    quint64 ms;
};

}  // namespace

// Drives one video thread object by calling its slots directly from the test, with no reader or
// encoder behind it, so each check can follow the call that caused it. A codec-info element sets
// the stream mask and decoders, frame elements then draw on a surface the test owns, and the
// results are read from that surface, from the object's getters and from its signals. Pictures
// meant for an encoder end up in a list that must be freed.
class TestVideoThread : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around every test function and every data row, so each
    // starts with a new video thread and a new screen.
    void init();
    void cleanup();

    void layoutCycle_data();
    void layoutCycle();
    void layoutKeptUntilMaskChanges();
    void codecChanges();
    void drawsEachStreamWhereItsLayoutPutsIt();
    void fitsPicturesInHalfScreen();
    void drawsOnlyInsideThePicture();
    void placeClearedOnlyWhenThePictureChanges();
    void picturesStayInsideTheirRectangles_data();
    void picturesStayInsideTheirRectangles();
    void combinedSlotRule_data();
    void combinedSlotRule();
    void combinedPicturesFollowASkipBack();
    void combinedPictureShowsTheScreen();
    void canvasKeptOnlyWhileRecorded();
    void streamExportHandsOverOwnReference();
    void exportWithLocalOnly();
    void picturesForASlowEncoderAreBounded();
    void damagedInputPlaysOn();
    void snapshotCopiesTheScreen();
    void grabsAPartOfTheScreen_data();
    void grabsAPartOfTheScreen();
    void stopClearsTheScreen();

private:
    void feed(const FileQueueElement& e) { m_video->onReceiveData(e); }
    // The mask has bit 1 for local, 2 for remote and 4 for content. The identifiers used are 54
    // for H.264, 52 and 53 for H.263 and 51 for H.261; 0 stands for no codec.
    void feedInfo(uint16_t mask, uint16_t local, uint16_t remote, uint16_t content)
    {
        feed(codecInfoElement(mask, local, remote, content));
    }
    void collectEncoded();
    void freeEncoded();
    QString strayPixels(const QString& where);
    // The colour of a stream's picture at the centre of the rectangle it was drawn in.
    Rgb centreOf(int stream)
    {
        // Gives a useful colour only when the stream has been drawn in the current layout;
        // otherwise there is no rectangle to take the centre of.
        const QRect r = m_video->shownRect(stream);
        return pixel(m_screen, r.center().x(), r.center().y());
    }

    // Encoded once in initTestCase() and shared by all tests, which only read them. Except where
    // damage is the point, a test feeds a list in order from index 0, so that the decoder gets a
    // sequence it can follow.
    QList<QByteArray> m_red, m_green, m_blue, m_h263, m_h261;
    // Owned by the test. The video thread gets the bare pointer, so the surface has to outlive it.
    SDL_Surface* m_screen = nullptr;
    std::unique_ptr<CVideoThread> m_video;
    // Stays empty unless the test calls collectEncoded().
    QList<Emitted> m_emitted;
};

void TestVideoThread::initTestCase()
{
    // The traces looked at here are off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("zd.playback.debug=true"));
    // Stays installed for the whole run; init() empties the list so that counts do not carry over
    // from one test to the next.
    gPreviousHandler = qInstallMessageHandler(collectMessages);
    m_red = encodePictures(AV_CODEC_ID_H264, 640, 480, kRed, 12);
    m_green = encodePictures(AV_CODEC_ID_H264, 640, 480, kGreen, 12);
    m_blue = encodePictures(AV_CODEC_ID_H264, 1280, 720, kBlue, 12);
    m_h263 = encodePictures(AV_CODEC_ID_H263, 352, 288, kGreen, 4);
    m_h261 = encodePictures(AV_CODEC_ID_H261, 352, 288, kBlue, 4);
    // The tests index these lists directly, so an encoder that returned fewer pictures has to fail
    // here and not as a read past the end later.
    QCOMPARE(m_red.size(), 12);
    QCOMPARE(m_blue.size(), 12);
    QCOMPARE(m_h263.size(), 4);
    QCOMPARE(m_h261.size(), 4);
}

void TestVideoThread::init()
{
    // The size matters: the rectangles and pixel positions expected below are worked out for 1024
    // x 576.
    m_screen = SDL_CreateRGBSurfaceWithFormat(0, 1024, 576, 32, SDL_PIXELFORMAT_RGB888);
    QVERIFY(m_screen);
    m_video = std::make_unique<CVideoThread>();
    m_video->setScreen(m_screen);
    m_video->prepare();
    // Cleared last, so that traces from building and preparing the thread are not counted in the
    // test.
    gMessages.clear();
}

void TestVideoThread::cleanup()
{
    // The thread goes first because it still points at the surface. The collected frames are freed
    // after it, so whatever counts the pictures out with the encoder must stay valid once the
    // thread is gone.
    m_video.reset();
    freeEncoded();
    SDL_FreeSurface(m_screen);
    m_screen = nullptr;
}

// The direct connection runs the lambda inside the emitting call, so the list is up to date as
// soon as feed() returns. Call it once per test: a second connection would list each frame twice
// and free it twice.
void TestVideoThread::collectEncoded()
{
    connect(m_video.get(), &CVideoThread::encodeFrame, this,
            [this](quint8 type, AVFrame* frame, quint64 ms) { m_emitted.append({type, frame, ms}); },
            Qt::DirectConnection);
}

void TestVideoThread::freeEncoded()
{
    // Goes by reference because av_frame_free() also nulls the pointer. The list is emptied
    // afterwards since cleanup() runs this again, even when a test has already called it.
    for (Emitted& e : m_emitted)
        av_frame_free(&e.frame);
    m_emitted.clear();
}

// The numbers are screen positions: 0 hidden, 1 left half, 2 right half, 3 whole screen, 4 large
// at the left, 5 small top right, 6 small bottom right. Two streams have three layouts and three
// streams have four, so the third or fourth press comes back to the first.
void TestVideoThread::layoutCycle_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("remote");
    QTest::addColumn<int>("content");
    // A single stream has just one layout, so the press changes nothing.
    QTest::newRow("local only, no switch") << 1 << 1 << 3 << 0 << 0;
    QTest::newRow("remote 0") << 3 << 0 << 2 << 1 << 0;
    QTest::newRow("remote 1") << 3 << 1 << 5 << 4 << 0;
    QTest::newRow("remote 2") << 3 << 2 << 4 << 5 << 0;
    QTest::newRow("remote wraps") << 3 << 3 << 2 << 1 << 0;
    QTest::newRow("content 0") << 5 << 0 << 2 << 0 << 1;
    QTest::newRow("content 1") << 5 << 1 << 5 << 0 << 4;
    QTest::newRow("content 2") << 5 << 2 << 4 << 0 << 5;
    QTest::newRow("all 0") << 7 << 0 << 6 << 5 << 4;
    QTest::newRow("all 1 hides local") << 7 << 1 << 0 << 2 << 1;
    QTest::newRow("all 2") << 7 << 2 << 6 << 4 << 5;
    QTest::newRow("all 3") << 7 << 3 << 4 << 6 << 5;
    QTest::newRow("all wraps") << 7 << 4 << 6 << 5 << 4;
}

void TestVideoThread::layoutCycle()
{
    QFETCH(int, mask);
    QFETCH(int, presses);
    QFETCH(int, local);
    QFETCH(int, remote);
    QFETCH(int, content);
    feedInfo(uint16_t(mask), 54, mask & 2 ? 54 : 0, mask & 4 ? 54 : 0);
    for (int i = 0; i < presses; ++i)
        m_video->switchLayout();
    const int expected[3] = {local, remote, content};
    for (int s = 0; s < 3; ++s) {
        QCOMPARE(m_video->position(s), expected[s]);
        QCOMPARE(m_video->isStreamVisible(s), expected[s] != 0);
    }
}

// The layout picked by the user belongs to the stream mask: it survives repeated headers and a
// skip, and falls back to layout 0 only when the mask differs.
void TestVideoThread::layoutKeptUntilMaskChanges()
{
    feedInfo(7, 54, 54, 54);
    feed(frameElement(2, m_blue[0], 100));
    m_video->switchLayout();
    QCOMPARE(m_video->layoutIndex(), 1);
    // The switch cleared the screen.
    QVERIFY(near(pixel(m_screen, 100, 300), kRgbBlack));
    // The same mask again, also after a skip, keeps the user's choice.
    feedInfo(7, 54, 54, 54);
    m_video->Jump();
    feedInfo(7, 54, 54, 54);
    QCOMPARE(m_video->layoutIndex(), 1);
    QCOMPARE(m_video->position(0), 0);
    // Neither the skip nor the repeated header costs the content stream its decoder.
    QVERIFY(m_video->hasDecoder(2));
    // A real change of mask goes back to its default layout...
    feedInfo(3, 54, 54, 0);
    QCOMPARE(m_video->layoutIndex(), 0);
    QCOMPARE(m_video->position(0), 2);
    QCOMPARE(m_video->position(1), 1);
    QVERIFY(!m_video->isStreamActive(2));
    // ...and mask 7 after mask 3 clears the screen: local small bottom right, remote small
    // top right, content large at the left.
    feed(frameElement(0, m_red[0], 200));
    QVERIFY(near(centreOf(0), kRgbRed));
    feedInfo(7, 54, 54, 54);
    QCOMPARE(m_video->position(0), 6);
    QCOMPARE(m_video->position(1), 5);
    QCOMPARE(m_video->position(2), 4);
    // This point lies in the right half, where the red local picture was just drawn under mask 3.
    // No picture has come since the new mask, so only clearing can have made it black.
    QVERIFY(near(pixel(m_screen, 768, 288), kRgbBlack));
}

// A decoder is reopened when the announced identifier changes, not when a header merely repeats
// it. The trace lines give the number of openings, codecCode() what is open now: 54 gives 1, 52
// gives 2, 53 gives 3 and 51 gives 4.
void TestVideoThread::codecChanges()
{
    feedInfo(1, 54, 0, 0);
    QCOMPARE(countMessages("init codec:"), 1);
    QCOMPARE(m_video->codecCode(0), 1);
    feedInfo(1, 54, 0, 0);
    QCOMPARE(countMessages("init codec:"), 1);
    QCOMPARE(countMessages("close codec:"), 0);

    feedInfo(1, 52, 0, 0);
    QCOMPARE(countMessages("init codec:"), 2);
    QCOMPARE(m_video->codecCode(0), 2);
    feedInfo(1, 53, 0, 0);  // also H.263, but announced as another codec: reopened
    QCOMPARE(countMessages("init codec:"), 3);
    QCOMPARE(m_video->codecCode(0), 3);
    feed(frameElement(0, m_h263[0], 100));
    QCOMPARE(m_video->shownRect(0), media::fitKeepingAspect(QRect(0, 0, 1024, 576), 352, 288));

    feedInfo(1, 51, 0, 0);
    QCOMPARE(m_video->codecCode(0), 4);
    feed(frameElement(0, m_h261[0], 140));
    QVERIFY(near(centreOf(0), kRgbBlue));

    // Identifier 0 closes the stream.
    feedInfo(1, 0, 0, 0);
    QVERIFY(!m_video->isStreamActive(0));
    QVERIFY(!m_video->hasDecoder(0));
    // An unknown identifier leaves the stream active without a decoder; its frames are dropped.
    feedInfo(1, 99, 0, 0);
    QVERIFY(m_video->isStreamActive(0));
    QVERIFY(!m_video->hasDecoder(0));
    feed(frameElement(0, m_red[0], 180));

    // A stream that leaves the mask is closed.
    feedInfo(3, 54, 54, 0);
    QVERIFY(m_video->hasDecoder(1));
    // The remote identifier is still 54 here; the mask alone decides that the stream is closed.
    feedInfo(1, 54, 54, 0);
    QVERIFY(!m_video->isStreamActive(1));
    QVERIFY(!m_video->hasDecoder(1));
}

void TestVideoThread::drawsEachStreamWhereItsLayoutPutsIt()
{
    feedInfo(7, 54, 54, 54);
    // Counts on across the layouts, so each decoder gets consecutive pictures while the layout
    // changes around it. A switch must not need a restart of the sequence.
    int picture = 0;
    for (int layout = 0; layout < 4; ++layout) {
        if (layout > 0)
            m_video->switchLayout();
        feed(frameElement(0, m_red[picture], 40 * picture));
        feed(frameElement(1, m_green[picture], 40 * picture));
        feed(frameElement(2, m_blue[picture], 40 * picture));
        ++picture;
        const Rgb colours[3] = {kRgbRed, kRgbGreen, kRgbBlue};
        for (int s = 0; s < 3; ++s) {
            const int position = m_video->position(s);
            if (position == 0) {
                // A hidden stream was fed like the others, so a null rectangle shows that it was
                // not drawn.
                QVERIFY(m_video->shownRect(s).isNull());
                continue;
            }
            const QRect fitted = media::fitKeepingAspect(playback::positionRect(position),
                                                         s == 2 ? 1280 : 640, s == 2 ? 720 : 480);
            QCOMPARE(m_video->shownRect(s), fitted);
            QVERIFY2(near(centreOf(s), colours[s]),
                     qPrintable(QStringLiteral("layout %1 stream %2: %3").arg(layout).arg(s).arg(describe(centreOf(s)))));
        }
        // Bars beside or above a fitted picture stay black.
        const QRect content = m_video->shownRect(2);
        QVERIFY(near(pixel(m_screen, content.center().x(), content.top() - 2), kRgbBlack));
    }
    // Layout 1 hides the local stream: no red anywhere.
    m_video->switchLayout();
    // The loop ended in layout 3, so two switches are needed: 3 to 0, then 0 to 1.
    m_video->switchLayout();
    feed(frameElement(0, m_red[picture], 40 * picture));
    feed(frameElement(1, m_green[picture], 40 * picture));
    // Looks at every eighth pixel in both directions, 128 x 72 points, which is enough to hit a
    // red area of 8 x 8 or more.
    for (int y = 0; y < 576; y += 8)
        for (int x = 0; x < 1024; x += 8)
            QVERIFY(!near(pixel(m_screen, x, y), kRgbRed));
}

void TestVideoThread::fitsPicturesInHalfScreen()
{
    feedInfo(3, 54, 52, 0);
    feed(frameElement(0, m_red[0], 0));
    feed(frameElement(1, m_h263[0], 0));
    // 4:3 fills the half screen; 352 x 288 becomes 468 x 384 centred at x = 22.
    QCOMPARE(m_video->shownRect(0), QRect(512, 96, 512, 384));
    // A half-screen place is 512 x 384, starting at y = 96. At 384 lines a 352 x 288 picture would
    // be 469.3 wide; 468 is expected, which leaves (512 - 468) / 2 = 22 pixels on each side.
    QCOMPARE(m_video->shownRect(1), QRect(22, 96, 468, 384));
    QVERIFY(near(pixel(m_screen, 515, 100), kRgbRed));
    // The picture covers x = 22 to 489, so 10 and 500 fall in its two bars and 30 just inside it.
    QVERIFY(near(pixel(m_screen, 10, 288), kRgbBlack));
    QVERIFY(near(pixel(m_screen, 30, 288), kRgbGreen));
    QVERIFY(near(pixel(m_screen, 500, 288), kRgbBlack));
}

void TestVideoThread::drawsOnlyInsideThePicture()
{
    // 468 pixels wide, not a whole number of the converter's blocks. A picture drawn in place
    // leaves every pixel beside it alone, even when the place was drawn over meanwhile.
    feedInfo(3, 54, 52, 0);
    feed(frameElement(1, m_h263[0], 0));
    const QRect cif(22, 96, 468, 384);
    QCOMPARE(m_video->shownRect(1), cif);
    const uint32_t white = SDL_MapRGB(m_screen->format, 255, 255, 255);
    // QRect::right() is the last column inside, 489 here, so the white area starts at 490 and is
    // 1024 - 489 - 1 = 534 wide. It covers the bar and the whole right half.
    SDL_Rect right{cif.right() + 1, 0, m_screen->w - cif.right() - 1, m_screen->h};
    QCOMPARE(SDL_FillRect(m_screen, &right, white), 0);
    // Same place and source size as before, so nothing is cleared first; a clear would wipe out
    // the white that the loop looks for.
    feed(frameElement(1, m_h263[1], 40));
    QCOMPARE(m_video->shownRect(1), cif);
    for (int y : {cif.top(), cif.center().y(), cif.bottom()}) {
        QVERIFY2(near(pixel(m_screen, cif.right(), y), kRgbGreen), qPrintable(describe(pixel(m_screen, cif.right(), y))));
        // Checks the 63 columns from 490 to 552, where a converter writing whole blocks would
        // spill over.
        for (int x = cif.right() + 1; x < cif.right() + 64; ++x)
            QVERIFY2(near(pixel(m_screen, x, y), Rgb{255, 255, 255}),
                     qPrintable(QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(describe(pixel(m_screen, x, y)))));
    }
}

void TestVideoThread::placeClearedOnlyWhenThePictureChanges()
{
    QList<QRect> updates;
    connect(m_video.get(), &CVideoThread::screenUpdated, this, [&updates](QRect r) { updates.append(r); },
            Qt::DirectConnection);
    feedInfo(3, 54, 52, 0);
    const QRect left(0, 96, 512, 384);
    const QRect cif(22, 96, 468, 384);
    feed(frameElement(1, m_h263[0], 0));
    // The new mask clears the whole screen, the first picture clears its place, and then the
    // picture itself is reported.
    QCOMPARE(updates, (QList<QRect>{QRect(0, 0, 1024, 576), left, cif}));
    updates.clear();
    // Same place, same source size: drawn in place with the same scaler.
    for (int i = 1; i < 4; ++i)
        feed(frameElement(1, m_h263[i], 40 * i));
    QCOMPARE(updates, (QList<QRect>{cif, cif, cif}));
    updates.clear();
    // The remote stream changes codec and size: its place is cleared once for the new picture.
    feedInfo(3, 54, 54, 0);
    feed(frameElement(1, m_green[0], 200));
    feed(frameElement(1, m_green[1], 240));
    // A 640 x 480 picture fills the 512 x 384 place exactly, so clearing and drawing report the
    // same rectangle: one clear and two pictures make three. The mask is still 3, so the whole
    // screen is not cleared again.
    QCOMPARE(updates, (QList<QRect>{left, left, left}));
    // This point was in the black bar beside the 352 x 288 picture and is now covered.
    QVERIFY(near(pixel(m_screen, 10, 288), kRgbGreen));
}

// Every pixel of the screen: inside the rectangle a stream was drawn in, the stream's colour;
// everywhere else black. An empty string when so, else the first few faults.
QString TestVideoThread::strayPixels(const QString& where)
{
    const Rgb colours[3] = {kRgbRed, kRgbGreen, kRgbBlue};
    // Hidden streams have a null rectangle, which contains no point, so their colour is expected
    // nowhere.
    QRect shown[3];
    for (int s = 0; s < 3; ++s)
        shown[s] = m_video->shownRect(s);
    QStringList faults;
    int count = 0;
    QRect box;
    for (int y = 0; y < m_screen->h; ++y) {
        for (int x = 0; x < m_screen->w; ++x) {
            Rgb expected = kRgbBlack;
            for (int s = 0; s < 3; ++s)
                if (shown[s].contains(x, y))
                    expected = colours[s];
            const Rgb got = pixel(m_screen, x, y);
            if (near(got, expected))
                continue;
            // The box grows over all stray pixels, while only the first four are spelled out;
            // together they show both the extent and the kind of the fault.
            box |= QRect(x, y, 1, 1);
            if (count++ < 4)
                faults << QStringLiteral("(%1,%2) is %3, not %4").arg(x).arg(y).arg(describe(got), describe(expected));
        }
    }
    if (!count)
        return QString();
    QStringList rects;
    for (const QRect& r : shown)
        rects << QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    return QStringLiteral("%1, shown %2: %3 stray pixels in %4x%5+%6+%7, %8")
        .arg(where, rects.join(' '))
        .arg(count)
        .arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y())
        .arg(faults.join("; "));
}

void TestVideoThread::picturesStayInsideTheirRectangles_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const struct {
        const char* name;
        int codec;
        AVCodecID id;
    } codecs[] = {{"h261", 51, AV_CODEC_ID_H261}, {"h263", 52, AV_CODEC_ID_H263}, {"h264", 54, AV_CODEC_ID_H264}};
    const QSize sizes[] = {{176, 144}, {352, 288}, {640, 480}, {1280, 720}, {704, 576}, {320, 180}, {400, 300}};
    for (const auto& c : codecs) {
        for (const QSize& size : sizes) {
            // H.261 codes only 176 x 144 and 352 x 288. H.263 gets 704 x 576 as well, and H.264
            // all seven sizes, which makes 2 + 3 + 7 = 12 rows.
            const bool h261 = size == QSize(176, 144) || size == QSize(352, 288);
            const bool h263 = h261 || size == QSize(704, 576);
            if ((c.id == AV_CODEC_ID_H261 && !h261) || (c.id == AV_CODEC_ID_H263 && !h263))
                continue;
            QTest::addRow("%s %dx%d", c.name, size.width(), size.height())
                << c.codec << size.width() << size.height();
        }
    }
}

void TestVideoThread::picturesStayInsideTheirRectangles()
{
    QFETCH(int, codec);
    QFETCH(int, width);
    QFETCH(int, height);
    const AVCodecID id = codec == 51 ? AV_CODEC_ID_H261 : codec == 52 ? AV_CODEC_ID_H263 : AV_CODEC_ID_H264;
    const Yuv yuv[3] = {kRed, kGreen, kBlue};
    QList<QByteArray> pictures[3];
    for (int s = 0; s < 3; ++s) {
        // A single coded picture is a key frame that needs no earlier one, so the same bytes can
        // be fed again in every layout and round.
        pictures[s] = encodePictures(id, width, height, yuv[s], 1);
        QCOMPARE(pictures[s].size(), 1);
    }
    // Each stream mask through all its layouts; a key frame per visible stream each time.
    const struct {
        // The layout counts must agree with the cycles in layoutCycle_data(): with too few, a
        // layout would go unchecked.
        int mask, layouts;
    } masks[] = {{1, 1}, {3, 3}, {5, 3}, {7, 4}};
    int time = 0;
    for (const auto& m : masks) {
        feedInfo(uint16_t(m.mask), uint16_t(codec), m.mask & 2 ? uint16_t(codec) : 0, m.mask & 4 ? uint16_t(codec) : 0);
        for (int layout = 0; layout < m.layouts; ++layout) {
            if (layout > 0)
                m_video->switchLayout();
            // The first round draws on a freshly cleared place, the second draws over the picture
            // already there; both paths must stay inside the rectangle.
            for (int round = 0; round < 2; ++round) {
                for (int s = 0; s < 3; ++s)
                    if (m.mask & (1 << s))
                        feed(frameElement(s, pictures[s][0], uint32_t(time)));
                time += 40;
            }
            for (int s = 0; s < 3; ++s)
                if (m_video->isStreamVisible(s))
                    QVERIFY2(!m_video->shownRect(s).isEmpty(), qPrintable(QStringLiteral("stream %1").arg(s)));
            const QString faults = strayPixels(QStringLiteral("mask %1 layout %2").arg(m.mask).arg(layout));
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }
}

void TestVideoThread::combinedSlotRule_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<int>>("combined");
    // The slot opened at 1000 lasts until 1039, so the picture at 1010 is held back. No later
    // picture follows to release it, so it never goes out.
    QTest::newRow("10 ms apart in one slot") << QList<int>{1000, 1010} << QList<int>{1000};
    QTest::newRow("next slot") << QList<int>{1000, 1050} << QList<int>{1000, 1050};
    // The picture held at 1010 is sent at 1040, when its next slot starts, because the one at 1100
    // comes too late to fill that slot. The output therefore shows the last change before the gap.
    QTest::newRow("gap after a held slot") << QList<int>{1000, 1010, 1100} << QList<int>{1000, 1040, 1100};
    // 1039 is still in the first slot and is held; 1040 opens the next one and takes its place, so
    // only one picture goes out for that slot.
    QTest::newRow("slot boundary") << QList<int>{1000, 1039, 1040} << QList<int>{1000, 1040};
    QTest::newRow("three in one slot") << QList<int>{1000, 1013, 1026, 1039} << QList<int>{1000};
}

void TestVideoThread::combinedSlotRule()
{
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, combined);
    collectEncoded();
    feedInfo(1, 54, 0, 0);
    m_video->setExport(CVideoThread::kCombined, true);
    for (int i = 0; i < times.size(); ++i)
        feed(frameElement(0, m_red[i], uint32_t(times[i])));
    QList<int> got;
    for (const Emitted& e : std::as_const(m_emitted)) {
        QCOMPARE(e.type, 3);
        got.append(int(e.ms));
    }
    QCOMPARE(got, combined);
}

void TestVideoThread::combinedPicturesFollowASkipBack()
{
    collectEncoded();
    feedInfo(1, 54, 0, 0);
    m_video->setExport(CVideoThread::kCombined, true);
    feed(frameElement(0, m_red[0], 5000));
    feed(frameElement(0, m_red[1], 5040));
    m_video->Jump();
    feedInfo(1, 54, 0, 0);
    feed(frameElement(0, m_red[0], 1000));
    feed(frameElement(0, m_red[1], 1040));
    QList<int> got;
    for (const Emitted& e : std::as_const(m_emitted))
        got.append(int(e.ms));
    // Times fall from 5040 to 1000 across the skip. Slots still reckoned from 5040 would take the
    // new pictures for early ones and hold them back.
    QCOMPARE(got, (QList<int>{5000, 5040, 1000, 1040}));
}

void TestVideoThread::combinedPictureShowsTheScreen()
{
    collectEncoded();
    QSignalSpy stops(m_video.get(), &CVideoThread::stopEncode);
    feedInfo(3, 54, 52, 0);
    m_video->setExport(CVideoThread::kCombined, true);
    feed(frameElement(0, m_red[0], 0));
    // 50 ms after the first picture, so it opens a new slot and goes out at once instead of being
    // held.
    feed(frameElement(1, m_h263[0], 50));
    QCOMPARE(m_emitted.size(), 2);
    const AVFrame* last = m_emitted.last().frame;
    QCOMPARE(last->width, 1024);
    QCOMPARE(last->height, 576);
    QCOMPARE(last->format, int(AV_PIX_FMT_YUV420P));
    // Rows are linesize bytes apart, which may be more than the width because of padding.
    auto luma = [last](int x, int y) { return int(last->data[0][y * last->linesize[0] + x]); };
    QVERIFY(qAbs(luma(700, 288) - kRed.y) < 4);    // local, right half
    QVERIFY(qAbs(luma(200, 288) - kGreen.y) < 4);  // remote, left half
    // 16 is black luma in limited-range video, not 0.
    QCOMPARE(luma(10, 288), 16);                   // black bar beside the 352 x 288 picture
    QCOMPARE(luma(200, 20), 16);                   // black above the half screen
    m_video->setExport(CVideoThread::kCombined, false);
    // Switching the export off must announce the end exactly once, with the type of the output, so
    // that the encoder can close the right file.
    QCOMPARE(stops.size(), 1);
    QCOMPARE(stops.at(0).at(0).value<quint8>(), quint8(3));
    feed(frameElement(0, m_red[1], 100));
    QCOMPARE(m_emitted.size(), 2);
}

void TestVideoThread::canvasKeptOnlyWhileRecorded()
{
    collectEncoded();
    feedInfo(3, 54, 52, 0);
    feed(frameElement(0, m_red[0], 0));
    feed(frameElement(1, m_h263[0], 50));
    // With no combined export running, drawing must not touch the canvas at all.
    QCOMPARE(m_video->canvasWrites(), 0);
    // Started late, the combined picture still shows the remote picture drawn before.
    m_video->setExport(CVideoThread::kCombined, true);
    feed(frameElement(0, m_red[1], 100));
    QVERIFY(m_video->canvasWrites() > 0);
    QCOMPARE(m_emitted.size(), 1);
    const AVFrame* combined = m_emitted.last().frame;
    auto luma = [combined](int x, int y) { return int(combined->data[0][y * combined->linesize[0] + x]); };
    QVERIFY(qAbs(luma(700, 288) - kRed.y) < 4);
    QVERIFY(qAbs(luma(200, 288) - kGreen.y) < 4);
    QCOMPARE(luma(10, 288), 16);
    m_video->setExport(CVideoThread::kCombined, false);
    // After the export has ended, neither a drawn picture nor a layout switch may write to the
    // canvas again.
    const int writes = m_video->canvasWrites();
    feed(frameElement(0, m_red[2], 200));
    m_video->switchLayout();
    QCOMPARE(m_video->canvasWrites(), writes);
}

void TestVideoThread::streamExportHandsOverOwnReference()
{
    collectEncoded();
    feedInfo(7, 54, 54, 54);
    m_video->setExport(0, true);
    for (int i = 0; i < 4; ++i) {
        // Both streams are fed but only local is exported, so four frames, not eight, must arrive.
        feed(frameElement(0, m_red[i], 40 * i));
        feed(frameElement(1, m_green[i], 40 * i));
    }
    QCOMPARE(m_emitted.size(), 4);
    for (const Emitted& e : std::as_const(m_emitted)) {
        QCOMPARE(e.type, 0);
        QCOMPARE(e.frame->width, 640);
        QCOMPARE(e.frame->height, 480);
        // Still the red picture after the decoder went on: the frame is ours.
        QVERIFY(qAbs(int(e.frame->data[0][240 * e.frame->linesize[0] + 320]) - kRed.y) < 4);
    }
    // A stream export keeps each picture's own time: the fourth one is at 3 x 40 = 120 ms.
    QCOMPARE(m_emitted.last().ms, quint64(120));

    // A hidden stream is decoded but not exported.
    m_video->switchLayout();
    QCOMPARE(m_video->position(0), 0);
    for (int i = 4; i < 8; ++i)
        feed(frameElement(0, m_red[i], 40 * i));
    QCOMPARE(m_emitted.size(), 4);
}

void TestVideoThread::exportWithLocalOnly()
{
    collectEncoded();
    feedInfo(1, 54, 0, 0);
    for (int type : {0, 1, 3})
        m_video->setExport(type, true);
    for (int i = 0; i < 3; ++i)
        feed(frameElement(0, m_red[i], 40 * i));
    QSet<int> types;
    for (const Emitted& e : std::as_const(m_emitted))
        types.insert(e.type);
    // The remote output never gets a picture, so its file is never opened.
    QCOMPARE(types, (QSet<int>{0, 3}));
    // Times 0, 40 and 80 each open a new slot, so every picture goes out twice, once for local and
    // once for combined: 3 x 2 = 6.
    QCOMPARE(m_emitted.size(), 6);
}

void TestVideoThread::picturesForASlowEncoderAreBounded()
{
    collectEncoded();  // holds every picture, like an encoder that never catches up
    feedInfo(1, 54, 0, 0);
    m_video->setExport(0, true);
    m_video->setExport(CVideoThread::kCombined, true);
    int time = 0;
    // Six rounds of twelve pictures for two outputs offer 144 frames, far more than the encoder
    // side takes back, which is none.
    for (int round = 0; round < 6; ++round)
        for (const QByteArray& picture : std::as_const(m_red))
            feed(frameElement(0, picture, uint32_t(time += 40)));
    // The limit is shared by both outputs. Pictures beyond it are dropped, not queued, so memory
    // stays bounded.
    QCOMPARE(m_emitted.size(), CVideoThread::kMaxPicturesWithEncoder);
    QCOMPARE(m_video->picturesWithEncoder(), CVideoThread::kMaxPicturesWithEncoder);
    // Once the encoder has freed them, pictures flow again.
    freeEncoded();
    // Freeing a frame is what lowers the count; the encoder does not report back in any other way
    // here.
    QCOMPARE(m_video->picturesWithEncoder(), 0);
    feed(frameElement(0, m_red[0], uint32_t(time += 40)));
    // The list was emptied above, so these two are the local and the combined frame of the one new
    // picture.
    QCOMPARE(m_emitted.size(), 2);
}

void TestVideoThread::damagedInputPlaysOn()
{
    // A fixed seed makes every run feed the same damage, so a failure can be repeated.
    QRandomGenerator random(7);
    const uint16_t ids[] = {51, 52, 53, 54, 0, 99};
    for (int round = 0; round < 60; ++round) {
        // Codec identifiers that change with every header.
        feedInfo(uint16_t(random.bounded(8)), ids[random.bounded(6)], ids[random.bounded(6)], ids[random.bounded(6)]);
        for (int s = 0; s < 3; ++s) {
            QByteArray garbage(int(random.bounded(4000)), Qt::Uninitialized);
            for (char& c : garbage)
                c = char(random.bounded(256));
            feed(frameElement(s, garbage, uint32_t(round * 40)));
            // A real picture of another codec than announced.
            feed(frameElement(s, m_blue[random.bounded(m_blue.size())], uint32_t(round * 40 + 1)));
            feed(frameElement(s, m_h263[random.bounded(m_h263.size())], uint32_t(round * 40 + 2)));
        }
        feed(frameElement(0, QByteArray(), uint32_t(round * 40 + 3)));  // zero-size picture
    }
    // Elements too short to be what they claim, and unknown stream numbers.
    FileQueueElement shortInfo = codecInfoElement(7, 54, 54, 54);
    // Only the stated length is cut, the data behind it is still complete: the element has to be
    // judged by nLength.
    shortInfo.nLength = 9;
    feed(shortInfo);
    FileQueueElement tiny = frameElement(0, QByteArray(), 0);
    tiny.nLength = 3;
    feed(tiny);
    feed(frameElement(3, m_red[0], 0));
    FileQueueElement strange = frameElement(0, m_red[0], 0);
    strange.pData[4] = 9;
    feed(strange);
    FileQueueElement empty;
    feed(empty);

    // Playback goes on with good data.
    feedInfo(1, 54, 0, 0);
    // Starts again at index 0, because the decoder can only pick up from the beginning of the
    // sequence.
    feed(frameElement(0, m_red[0], 5000));
    QVERIFY(near(centreOf(0), kRgbRed));
}

void TestVideoThread::snapshotCopiesTheScreen()
{
    feedInfo(1, 54, 0, 0);
    feed(frameElement(0, m_red[0], 0));
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    const QImage image = m_video->snapshot(file);
    QCOMPARE(image.size(), QSize(1024, 576));
    const QImage saved(file);
    QCOMPARE(saved.size(), QSize(1024, 576));
    QCOMPARE(QColor(saved.pixel(512, 288)).red() > 200, true);
    // A 640 x 480 picture is shown 768 pixels wide from x = 128, so this corner lies in the black
    // bar.
    QCOMPARE(qGray(saved.pixel(10, 10)), 0);
    // The copy does not follow later changes of the screen.
    m_video->Stop();
    QVERIFY(near(pixel(m_screen, 512, 288), kRgbBlack));
    QVERIFY(QColor(image.pixel(512, 288)).red() > 200);

    // Without setScreen() there is nothing to copy: the result is a null image, and no file may be
    // left behind.
    CVideoThread noScreen;
    QVERIFY(noScreen.snapshot(dir.filePath("none.png")).isNull());
    QVERIFY(!QFile::exists(dir.filePath("none.png")));
}

void TestVideoThread::grabsAPartOfTheScreen_data()
{
    QTest::addColumn<QRect>("asked");
    QTest::addColumn<QRect>("got");
    QTest::newRow("inside") << QRect(780, 3, 232, 190) << QRect(780, 3, 232, 190);
    QTest::newRow("one pixel") << QRect(1023, 575, 1, 1) << QRect(1023, 575, 1, 1);
    QTest::newRow("whole") << QRect(0, 0, 1024, 576) << QRect(0, 0, 1024, 576);
    // Cut to the screen: 1024 - 1000 = 24 columns and 576 - 500 = 76 rows remain.
    QTest::newRow("over the right and bottom") << QRect(1000, 500, 100, 100) << QRect(1000, 500, 24, 76);
    // The parts left of and above the screen are cut off, 20 - 5 = 15 and 30 - 7 = 23, and the
    // result starts at 0,0.
    QTest::newRow("over the top left") << QRect(-5, -7, 20, 30) << QRect(0, 0, 15, 23);
    // Column 1024 is the first one past the screen, so nothing overlaps and the result is null.
    QTest::newRow("beside") << QRect(1024, 0, 10, 10) << QRect();
    QTest::newRow("empty") << QRect(10, 10, 0, 5) << QRect();
}

void TestVideoThread::grabsAPartOfTheScreen()
{
    QFETCH(QRect, asked);
    QFETCH(QRect, got);
    // Every pixel of the screen its own value.
    for (int y = 0; y < m_screen->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(m_screen->pixels) + y * m_screen->pitch);
        // x needs ten bits and sits in bits 12 to 21, y ten bits in 0 to 9, and bit 23 is set
        // throughout, so no two pixels are equal and a copy shifted by even one pixel is noticed.
        for (int x = 0; x < m_screen->w; ++x)
            row[x] = uint32_t(0x800000 | x << 12 | y);  // never black
    }
    const QImage part = m_video->grabScreen(asked);
    if (got.isNull()) {
        QVERIFY(part.isNull());
        return;
    }
    // The image carries its place on the screen as its offset. A caller needs it when the request
    // was cut: asked for -5,-7 it gets a picture that starts at 0,0.
    QCOMPARE(QRect(part.offset(), part.size()), got);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            QCOMPARE(part.pixel(x, y) & 0xFFFFFF, uint32_t(0x800000 | (got.x() + x) << 12 | (got.y() + y)));
    // A copy: later drawing does not change it.
    const QRgb first = part.pixel(0, 0);
    m_video->Stop();
    QCOMPARE(part.pixel(0, 0), first);
    // Stop() has painted the screen black, and no value written above is black, so a new grab must
    // differ from the old copy.
    QVERIFY(m_video->grabScreen(asked).pixel(0, 0) != first);
    CVideoThread noScreen;
    QVERIFY(noScreen.grabScreen(asked).isNull());
}

void TestVideoThread::stopClearsTheScreen()
{
    QSignalSpy updates(m_video.get(), &CVideoThread::screenUpdated);
    feedInfo(1, 54, 0, 0);
    feed(frameElement(0, m_red[0], 0));
    QVERIFY(!updates.isEmpty());
    // 4:3 at the full height of 576 is 768 wide, which leaves (1024 - 768) / 2 = 128 on each side.
    QCOMPARE(updates.last().at(0).toRect(), QRect(128, 0, 768, 576));
    m_video->Stop();
    QVERIFY(!m_video->isActive());
    // The last update covers the whole screen, bars included, so a viewer that repaints only what
    // is reported loses the old picture too.
    QCOMPARE(updates.last().at(0).toRect(), QRect(0, 0, 1024, 576));
    QVERIFY(near(pixel(m_screen, 512, 288), kRgbBlack));
    // Elements after the stop are dropped.
    feed(frameElement(0, m_red[1], 40));
    QVERIFY(near(pixel(m_screen, 512, 288), kRgbBlack));
}

QTEST_GUILESS_MAIN(TestVideoThread)
#include "test_videothread.moc"

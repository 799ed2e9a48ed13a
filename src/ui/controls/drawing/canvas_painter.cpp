/*
 * Paints canvas entries into an image with QPainter, for the shapes the scene graph cannot draw as
 * triangles: text, gradients, blur, shadows and blend modes. Each shape is drawn either straight
 * onto the image or into a separate layer. The layer is blurred and then blended onto the image,
 * either with a Qt composition mode or pixel by pixel with the hue, saturation, colour and
 * luminosity blend functions. Coordinates are logical pixels; images carry the device pixel ratio.
 */
#include "ui/controls/drawing/canvas_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/drawing/dash.h"
#include "ui/controls/content/text_control.h"
#include "ui/paint/composition_mode.h"
#include "ui/paint/elevation_box.h"

namespace dorvo {
namespace {

// Multiplies radians into the degrees that QPainter::rotate takes.
constexpr double kDegreesPerRadian = 57.29577951308232;

// ---- brushes and pens -------------------------------------------------------------------------

// The gradient sampled over `area` (logical pixels) at the image's resolution.
QBrush gradientBrush(const CanvasGradient& g, QRectF area, double dpr) {
  // The area is taken in device pixels and widened to whole pixels; an empty area gives a
  // transparent brush.
  const QRect pixels = QRectF(area.topLeft() * dpr, area.size() * dpr).toAlignedRect();
  if (pixels.isEmpty()) return QBrush(Qt::transparent);
  QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Each pixel is sampled at its centre in logical coordinates. For example, at dpr 2, pixel
      // column 3 samples x = 3.5 / 2 = 1.75.
      const Offset at{(pixels.x() + x + 0.5) / dpr, (pixels.y() + y + 0.5) / dpr};
      line[x] = qPremultiply(canvasGradientColorAt(g, at).argb);
    }
  }
  QBrush brush(image);
  QTransform t;
  t.translate(pixels.x() / dpr, pixels.y() / dpr);
  t.scale(1 / dpr, 1 / dpr);
  // The transform places the image at the area's logical origin and shrinks it by dpr, so one
  // image pixel covers one device pixel.
  brush.setTransform(t);
  return brush;
}

QBrush brushOf(const Paint& paint, QRectF area, double dpr) {
  if (paint.gradient) return gradientBrush(*paint.gradient, area, dpr);
  return QBrush(QColor::fromRgba(paint.color.argb));
}

Qt::PenCapStyle capOf(StrokeCap cap) {
  return cap == StrokeCap::Round ? Qt::RoundCap : cap == StrokeCap::Square ? Qt::SquareCap : Qt::FlatCap;
}
Qt::PenJoinStyle joinOf(StrokeJoin join) {
  return join == StrokeJoin::Round ? Qt::RoundJoin : join == StrokeJoin::Bevel ? Qt::BevelJoin : Qt::MiterJoin;
}

QPen penOf(const Paint& paint, const QBrush& brush) {
  // Width 0 is Qt's cosmetic one-pixel pen too.
  const double width = std::isfinite(paint.strokeWidth) && paint.strokeWidth > 0 ? paint.strokeWidth : 0.0;
  QPen pen(brush, width, Qt::SolidLine, capOf(paint.strokeCap), joinOf(paint.strokeJoin));
  // The miter limit is halved as in the triangle stroker, so painted and tessellated strokes meet
  // the same limit.
  pen.setMiterLimit(std::max(0.0, paint.strokeMiterLimit) / 2);
  return pen;
}

// ---- compositing --------------------------------------------------------------------------------

// The non-separable blend functions on unpremultiplied colours in [0, 1].
struct Rgb {
  double r, g, b;
};
// Luminance as a weighted sum of the channels.
double lum(Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }
// Pulls each channel toward the luminance just far enough to bring every channel into [0, 1],
// keeping the luminance unchanged.
Rgb clipColor(Rgb c) {
  const double l = lum(c), n = std::min({c.r, c.g, c.b}), x = std::max({c.r, c.g, c.b});
  auto f = [&](double v) {
    if (n < 0) v = l + (v - l) * l / (l - n);
    if (x > 1) v = l + (v - l) * (1 - l) / (x - l);
    return v;
  };
  return {f(c.r), f(c.g), f(c.b)};
}
Rgb setLum(Rgb c, double l) {
  const double d = l - lum(c);
  return clipColor({c.r + d, c.g + d, c.b + d});
}
double sat(Rgb c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }
// Keeps the order of the channels: the smallest becomes 0, the largest becomes s, and the middle
// one is scaled between them. For example, (0.2, 0.5, 0.8) with s = 0.3 gives (0, 0.15, 0.3).
Rgb setSat(Rgb c, double s) {
  double* v[3] = {&c.r, &c.g, &c.b};
  std::sort(std::begin(v), std::end(v), [](double* a, double* b) { return *a < *b; });
  if (*v[2] > *v[0]) {
    *v[1] = (*v[1] - *v[0]) * s / (*v[2] - *v[0]);
    *v[2] = s;
  } else {
    *v[1] = *v[2] = 0;
  }
  *v[0] = 0;
  return c;
}

Rgb nonSeparable(BlendMode mode, Rgb b, Rgb s) {
  switch (mode) {
    // Here b is the backdrop and s is the source colour.
    case BlendMode::Hue: return setLum(setSat(s, sat(b)), lum(b));
    case BlendMode::Saturation: return setLum(setSat(b, sat(s)), lum(b));
    case BlendMode::Color: return setLum(s, lum(b));
    // Any mode not listed, in practice Luminosity, takes the backdrop's colour with the source's
    // luminance.
    default: return setLum(b, lum(s));  // luminosity
  }
}

QRgb blendPixel(BlendMode mode, QRgb dst, QRgb src) {
  // Modulate works on the premultiplied bytes directly, with no unpremultiplying.
  if (mode == BlendMode::Modulate)  // premultiplied product of every channel
    return qRgba(qRed(dst) * qRed(src) / 255, qGreen(dst) * qGreen(src) / 255, qBlue(dst) * qBlue(src) / 255,
                 qAlpha(dst) * qAlpha(src) / 255);
  const double as = qAlpha(src) / 255.0, ab = qAlpha(dst) / 255.0;
  // A fully transparent source pixel leaves the backdrop as it is.
  if (as == 0) return dst;
  auto unpremultiplied = [](QRgb p, double a) {
    // A pixel with alpha 0 is taken as black, which avoids dividing by zero.
    return a > 0 ? Rgb{qRed(p) / 255.0 / a, qGreen(p) / 255.0 / a, qBlue(p) / 255.0 / a} : Rgb{0, 0, 0};
  };
  const Rgb cs = unpremultiplied(src, as), cb = unpremultiplied(dst, ab);
  const Rgb mixed = nonSeparable(mode, cb, cs);
  // Source-over of the blended colour: co = αs·((1 − αb)·Cs + αb·B) + (1 − αs)·αb·Cb.
  auto channel = [&](double s, double b, double m) {
    const double v = as * ((1 - ab) * s + ab * std::clamp(m, 0.0, 1.0)) + (1 - as) * ab * b;
    return int(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  // The output alpha is the usual source-over alpha.
  const double ao = as + ab * (1 - as);
  return qRgba(channel(cs.r, cb.r, mixed.r), channel(cs.g, cb.g, mixed.g), channel(cs.b, cb.b, mixed.b),
               int(std::lround(ao * 255)));
}

// Draws with `paint`'s blend mode and blur: directly when the painter can, else through a layer.
void drawWith(QPainter& painter, QImage& target, const Paint& paint, const CanvasPaintContext& context,
              const std::function<void(QPainter&)>& draw) {
  const auto mode = compositionMode(paint.blendMode);
  const bool blurs = paint.blur && (paint.blur->sigmaX > 0 || paint.blur->sigmaY > 0);
  // When Qt has the blend mode and nothing is blurred, the shape is drawn in place, and the mode
  // is reset to source-over afterwards.
  if (mode && !blurs) {
    painter.setCompositionMode(*mode);
    draw(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    return;
  }
  QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
  layer.setDevicePixelRatio(context.dpr);
  layer.fill(Qt::transparent);
  {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
    // The layer uses the painter's clip, or the whole canvas when that clip is empty.
    p.setClipRect(painter.clipBoundingRect().isEmpty() ? QRectF(QPointF(), context.size) : painter.clipBoundingRect());
    draw(p);
  }
  if (blurs) layer = gaussianBlur(layer, paint.blur->sigmaX * context.dpr, paint.blur->sigmaY * context.dpr);
  // The painter is ended so that blendLayer can write to the target. It is then reopened with the
  // antialiasing hint and canvas clip that paintCanvasEntries set up.
  painter.end();
  blendLayer(target, layer, paint.blendMode);
  painter.begin(&target);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(QRectF(QPointF(), context.size));
}

// ---- shapes -------------------------------------------------------------------------------------

QRectF paintedArea(const Path& path, const Paint& paint, const CanvasPaintContext& context) {
  const Rect b = path.controlBounds();
  // The margin is twice the stroke width (at least 1) plus 1. For example, a stroke width of 3
  // gives a margin of 7. The result is cut to the canvas.
  const double margin = std::max(1.0, std::isfinite(paint.strokeWidth) ? paint.strokeWidth : 0.0) * 2 + 1;
  return QRectF(b.x, b.y, b.width, b.height).adjusted(-margin, -margin, margin, margin) &
         QRectF(QPointF(), context.size);
}

void paintPathShape(QPainter& painter, QImage& target, const PathShape& shape, const CanvasPaintContext& context) {
  const Paint& paint = shape.paint;
  if (shape.dots) {
    // Each dot becomes a circle or a rounded square of the stroke width, and all of them are
    // filled together as one path with a single brush.
    const double size = std::isfinite(paint.strokeWidth) && paint.strokeWidth > 0 ? paint.strokeWidth : 1.0;
    Path outline;
    for (const Offset& p : *shape.dots) {
      const Rect box{p.x - size / 2, p.y - size / 2, size, size};
      if (paint.strokeCap == StrokeCap::Round) outline.addOval(box);
      else outline.addRoundRect(box);
    }
    const QBrush brush = brushOf(paint, paintedArea(outline, paint, context), context.dpr);
    drawWith(painter, target, paint, context, [&](QPainter& p) { p.fillPath(toPainterPath(outline), brush); });
    return;
  }
  const bool stroke = shape.forceStroke || paint.style == PaintStyle::Stroke;
  // A dash pattern replaces the path with its dashes, as in the tessellated path.
  const Path& path = paint.dashPattern ? dashPath(shape.path, *paint.dashPattern) : shape.path;
  const QPainterPath qpath = toPainterPath(path);
  const QBrush brush = brushOf(paint, paintedArea(path, paint, context), context.dpr);
  drawWith(painter, target, paint, context, [&](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, paint.antiAlias);
    if (stroke) p.strokePath(qpath, penOf(paint, brush));
    else p.fillPath(qpath, brush);
  });
}

void paintFill(QPainter& painter, QImage& target, const FillShape& fill, const CanvasPaintContext& context) {
  // The fill covers the whole canvas, and a gradient is sampled over all of it.
  const QRectF all(QPointF(), context.size);
  const QBrush brush = brushOf(fill.paint, all, context.dpr);
  drawWith(painter, target, fill.paint, context, [&](QPainter& p) { p.fillRect(all, brush); });
}

// The material shadow of the path: its key and ambient shadows, each the path moved down and
// blurred.
void paintShadow(QPainter& painter, QImage& target, const ShadowShape& shadow, const CanvasPaintContext& context) {
  const QPainterPath path = toPainterPath(shadow.path);
  for (const BoxShadow& s : elevationShadows(shadow.elevation, QColor::fromRgba(shadow.color.argb))) {
    Paint paint;
    paint.color = s.color;
    // For example, a blur radius of 6 gives a sigma of about 3.96; a radius of 0 or less gives no
    // blur.
    const double sigma = s.blurRadius > 0 ? s.blurRadius * 0.57735 + 0.5 : 0;
    if (sigma > 0) paint.blur = BlurFilter{sigma, sigma, TileMode::Decal};
    drawWith(painter, target, paint, context, [&](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      // Each shadow is the path moved by its offset and filled in its own colour, drawn in order
      // through drawWith.
      p.fillPath(path.translated(s.offset.x, s.offset.y), QColor::fromRgba(s.color.argb));
    });
  }
}

Qt::Alignment textAlignment(std::optional<TextAlign> align, bool rtl) {
  // A missing alignment counts as Start; Start and End depend on the direction.
  switch (align.value_or(TextAlign::Start)) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Justify: return Qt::AlignJustify;
    case TextAlign::Left: return Qt::AlignLeft;
    case TextAlign::Right: return Qt::AlignRight;
    case TextAlign::End: return rtl ? Qt::AlignLeft : Qt::AlignRight;
    case TextAlign::Start: break;
  }
  return rtl ? Qt::AlignRight : Qt::AlignLeft;
}

// The text laid out as a document: its width is the widest line (at most "maxWidth").
struct TextBox {
  QTextDocument document;
  double width = 0, height = 0;
  bool truncated = false;
};

void layOut(TextBox& box, const TextShape& text, const QString& value) {
  QTextDocument& doc = box.document;
  std::vector<const TextSpan*> linked;
  // The value and spans become HTML in the text's style.
  doc.setHtml(spansToHtml(value, text.spans, text.style, linked));
  const bool bounded = text.maxWidth && std::isfinite(*text.maxWidth);
  doc.setTextWidth(bounded ? std::max(0.0, *text.maxWidth) : -1);
  // With a finite maxWidth, the text wraps at maxWidth and the box takes the widest line, capped
  // at maxWidth. The document is then laid out again at that width.
  box.width = bounded ? std::min(doc.idealWidth(), std::max(0.0, *text.maxWidth)) : doc.idealWidth();
  doc.setTextWidth(box.width);
  box.height = doc.size().height();
  box.truncated = false;
  if (!text.maxLines) return;
  int lines = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      // The height ends at the bottom of line maxLines, and any later line marks the text as
      // truncated. For example, with maxLines 2 and 3 lines, the height covers 2 lines and
      // truncated is true.
      if (++lines == *text.maxLines) box.height = layout->position().y() + layout->lineAt(i).rect().bottom();
      else if (lines > *text.maxLines) box.truncated = true;
    }
  }
}

void paintText(QPainter& painter, const TextShape& text, const CanvasPaintContext& context) {
  TextBox box;
  box.document.setDocumentMargin(0);
  box.document.setDefaultFont(fontFor(text.style));
  QTextOption option(textAlignment(text.textAlign, context.rightToLeft));
  option.setTextDirection(context.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  // Text wraps only when a maxWidth is given.
  option.setWrapMode(text.maxWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  box.document.setDefaultTextOption(option);
  QString value = QString::fromStdString(text.text);
  layOut(box, text, value);
  // Text cut off by "maxLines" ends in the ellipsis: characters go until it fits (plain text).
  if (box.truncated && text.ellipsis && text.spans.empty()) {
    const QString ellipsis = QString::fromStdString(*text.ellipsis);
    while (box.truncated && !value.isEmpty()) {
      // Each try drops one character and lays the text out again, until it fits or no characters
      // are left.
      value.chop(1);
      layOut(box, text, value + ellipsis);
    }
  }
  const double ax = text.alignment.x, ay = text.alignment.y;
  // An alignment of −1 puts the box's left edge at `at`, 0 centres it, and 1 puts its right edge
  // there. For example, width 100 with ax 0 gives a left edge at at.x − 50.
  const QPointF topLeft(text.at.x - box.width / 2 * (ax + 1), text.at.y - box.height / 2 * (ay + 1));
  painter.save();
  painter.translate(text.at.x, text.at.y);
  painter.rotate(text.rotate * kDegreesPerRadian);
  // The rotation turns the text around `at`.
  painter.translate(-text.at.x, -text.at.y);
  painter.translate(topLeft);
  QAbstractTextDocumentLayout::PaintContext paintContext;
  paintContext.palette.setColor(QPalette::Text, QColor::fromRgba(text.style.color.value_or(Color{}).argb));
  paintContext.clip = QRectF(0, 0, box.width, box.height);
  // The clip hides lines past maxLines that the document would still draw.
  painter.setClipRect(paintContext.clip, Qt::IntersectClip);
  box.document.documentLayout()->draw(&painter, paintContext);
  painter.restore();
}

}  // namespace

// Entries are painted in order onto one image, clipped to the canvas; entries without a shape are
// skipped.
void paintCanvasEntries(QImage& image, const std::vector<const CanvasEntry*>& entries, const CanvasPaintContext& context) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(QRectF(QPointF(), context.size));
  for (const CanvasEntry* entry : entries) {
    if (!entry->shape) continue;
    const CanvasShape& shape = *entry->shape;
    if (const auto* path = std::get_if<PathShape>(&shape)) paintPathShape(painter, image, *path, context);
    else if (const auto* fill = std::get_if<FillShape>(&shape)) paintFill(painter, image, *fill, context);
    else if (const auto* shadow = std::get_if<ShadowShape>(&shape)) paintShadow(painter, image, *shadow, context);
    else if (const auto* text = std::get_if<TextShape>(&shape)) paintText(painter, *text, context);
  }
}

void blendLayer(QImage& target, const QImage& layer, BlendMode mode) {
  // If Qt has the mode, the layer is drawn with it. Otherwise each pixel of the rows and columns
  // the two images share goes through blendPixel.
  if (const auto composition = compositionMode(mode)) {
    QPainter painter(&target);
    painter.setCompositionMode(*composition);
    painter.drawImage(QRectF(QPointF(), target.deviceIndependentSize()), layer);
    return;
  }
  for (int y = 0; y < std::min(target.height(), layer.height()); ++y) {
    auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
    const auto* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < std::min(target.width(), layer.width()); ++x) dst[x] = blendPixel(mode, dst[x], src[x]);
  }
}

QImage gaussianBlur(const QImage& source, double sigmaX, double sigmaY) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A normalised Gaussian with a radius of ceil(3σ) taps, at most 256. For example, σ = 2 gives 13
  // taps. A σ of 0.2 or less, or one that is not finite, gives no kernel, and that pass is
  // skipped.
  auto kernelOf = [](double sigma) {
    std::vector<double> k;
    if (!(sigma > 0.2) || !std::isfinite(sigma)) return k;
    const int radius = std::min(int(std::ceil(3 * sigma)), 256);
    double sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += k.emplace_back(std::exp(-(i * i) / (2 * sigma * sigma)));
    for (double& v : k) v /= sum;
    return k;
  };
  // One pass along rows (horizontal) or columns; pixels outside count as transparent.
  auto pass = [&image](const std::vector<double>& k, bool horizontal) {
    if (k.empty()) return;
    const int radius = int(k.size() / 2), w = image.width(), h = image.height();
    QImage out(image.size(), image.format());
    out.setDevicePixelRatio(image.devicePixelRatio());
    const int along = horizontal ? w : h, across = horizontal ? h : w;
    for (int j = 0; j < across; ++j) {
      for (int i = 0; i < along; ++i) {
        double a = 0, r = 0, g = 0, b = 0;
        for (int t = -radius; t <= radius; ++t) {
          const int at = i + t;
          // Taps that fall off the image are dropped without renormalising, so the edges fade.
          if (at < 0 || at >= along) continue;
          const QRgb p = horizontal ? reinterpret_cast<const QRgb*>(image.constScanLine(j))[at]
                                    : reinterpret_cast<const QRgb*>(image.constScanLine(at))[j];
          const double f = k[t + radius];
          a += qAlpha(p) * f, r += qRed(p) * f, g += qGreen(p) * f, b += qBlue(p) * f;
        }
        const QRgb v = qRgba(int(std::lround(r)), int(std::lround(g)), int(std::lround(b)), int(std::lround(a)));
        if (horizontal) reinterpret_cast<QRgb*>(out.scanLine(j))[i] = v;
        else reinterpret_cast<QRgb*>(out.scanLine(i))[j] = v;
      }
    }
    image = std::move(out);
  };
  pass(kernelOf(sigmaX), true);
  // The blur is separable: a horizontal pass, then a vertical pass over its result.
  pass(kernelOf(sigmaY), false);
  return image;
}

}  // namespace dorvo

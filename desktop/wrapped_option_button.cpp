/*
 * Paints the option button through the style with its caption removed, then draws the caption
 * itself, word-wrapped and vertically centred, right of the indicator; hitButton makes the whole
 * widget rect clickable, not just indicator and text.
 */
#include "desktop/wrapped_option_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace di1::desktop {

void WrappedOptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  // Cleared so the style draws only the indicator and focus, not a second, unwrapped caption.
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  // The text area spans the full height so AlignVCenter centres wrapped lines beside the
  // indicator.
  const QRect textArea = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption);
}

bool WrappedOptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace di1::desktop

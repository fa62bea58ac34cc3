#pragma once
// A picture area that shows one vector drawing, scaled to the area.

#include <QSvgRenderer>
#include <QWidget>

namespace di1::desktop {

class SvgPicture : public QWidget {
  Q_OBJECT
 public:
  SvgPicture(const QString& resource, QWidget* parent = nullptr);

  bool isValid() const { return renderer_.isValid(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace di1::desktop

#include "Os.h"

Os* Os::s_instance = nullptr;

Os::Os() = default;

Os::~Os()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Os* Os::instance()
{
    if (!s_instance)
        s_instance = new Os;
    return s_instance;
}

qreal Os::scaleFactor()
{
    return 1.0;
}

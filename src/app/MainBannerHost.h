#pragma once
// The main window as the banner's host: its content area's size, the status
// line, the content frame Frame1 and the image well imgBanner.
#include "Banner.h"

BannerHost &mainBannerHost();

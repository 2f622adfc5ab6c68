/*
 * Numbers the string resource that DescribeFailure loads for its first row.
 */
#pragma once

#define IDS_VIEWER_CANNOT_READ 1

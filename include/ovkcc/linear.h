/* Linear colour transforms: colour twist by a caller's matrix, colour to gray and gray to colour,
 * and YCoCg in a plain and a reversible form. Include ovkcc.h.
 *
 * Channels lie in the order of the name: R, G, B or B, G, R; planes of YCoCg are Y, Co, Cg.
 */
#ifndef OVKCC_LINEAR_H
#define OVKCC_LINEAR_H

#include "linear_gray.h"
#include "linear_twist.h"
#include "linear_ycocg.h"

#endif

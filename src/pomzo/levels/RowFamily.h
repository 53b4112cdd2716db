// The two interleaved families of rows that a ball grid is made of.
#pragma once

namespace tarvel::pomzo {

enum typeArrContainerBall { ARR_ONE, ARR_TWO };

}  // namespace tarvel::pomzo

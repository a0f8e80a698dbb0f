#pragma once

namespace anvil {

class CapturePoint;
class SceneObject;

/// Makes the object a capture point with its pole and flag. The spawn positions are the caller's to add.
CapturePoint& AddCapturePoint(SceneObject& object, int owner);

}  // namespace anvil

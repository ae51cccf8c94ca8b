#pragma once

#include "Engine.h"

// Hit tests of the program's touch handlers.

// Whether the touch falls on the node's bounding box, edges included. The touch is taken into the
// parent's coordinates by a ray cast through the default camera, so nodes with a z position are
// hit where they appear. False for a null node, one without a parent, or where a clipping ancestor
// (HVRClipNode) hides the node.
bool isTouchInside(engine::Node* node, engine::Touch* touch);

// Whether a world point lies on the node's bounding box by the plain 2D conversion. False for a
// null node, one without a parent, or where a clipping ancestor hides the node.
bool isPointInsideNode(engine::Node* node, const engine::Vec2& point);

// True only when the node and every ancestor up to the root are visible; false for null.
bool isNodeVisible(engine::Node* node);

// A screen point (points, origin bottom left) in the coordinates of the node's parent, where the
// ray from the default camera's eye through the point meets the plane of the node (z = the node's
// z position in the parent). The ray goes through the 3D transforms of the ancestors, so a tilted
// scene (setRotation3D) is unprojected where it appears. The default camera looks down -z from above
// the window centre and shows the plane z = 0 exactly as the window. Null or parentless nodes give
// the point unchanged.
engine::Vec2 get3DLocalPostionFrom2DGLSpace(engine::Node* node, const engine::Vec2& glPoint);

/*
 * Builds the page's global functions on top of the raw host functions, as script text held in one
 * string constant. The script's helpers turn arguments into checked numbers or throw a RangeError
 * or TypeError, so a bad call fails in the page before the raw function is reached. The waiting
 * helpers are layered: waitForRepaint and waitForPausedFrames build a condition and pass it to the
 * global waitFor, which hands it to the host with a timeout of 5 seconds unless told otherwise.
 * Globals are defined writable but not enumerable, so a page can replace one, and embed reads
 * defaultBundle afresh at its call.
 */
#include "PagePrelude.h"

namespace lbhost {

// Evaluating this text yields a function and defines nothing until that is called; the literal
// ends at the first )JS", so the script must not contain that sequence. sendEvent passes 13
// numbers by position, so reordering them changes their meaning for the receiver. Its integer
// fields are truncated before the range check: keyCode 65535.9 passes as 65535, while embed's
// width refuses 2.5. embed also sends width, height and type as tag parameters, but leaves bundle
// out. readPixel takes four entries per pixel: in an image 10 wide, x 3 and y 2 start at (2 * 10 +
// 3) * 4 = 92.
const char pagePrelude[] = R"JS((function (native, scriptArgs, defaultBundle) {
  'use strict';
  var global = new Function('return this')();

  function define(name, value) {
    Object.defineProperty(global, name, { value: value, writable: true, configurable: true });
  }

  function integerIn(value, low, high, what) {
    var number = Number(value);
    if (!isFinite(number) || Math.floor(number) !== number || number < low || number > high) {
      throw new RangeError(what + ' must be an integer from ' + low + ' to ' + high + ', not ' + value);
    }
    return number;
  }

  function finiteNumber(value, what) {
    var number = Number(value);
    if (!isFinite(number)) throw new RangeError(what + ' must be a finite number, not ' + value);
    return number;
  }

  // An integer field as the plug-in reads its own integer arguments: truncated toward zero, refused
  // when not finite or outside the field's range.
  function truncatedIn(value, low, high, what) {
    var number = finiteNumber(value, what);
    var truncated = number < 0 ? Math.ceil(number) : Math.floor(number);
    if (truncated < low || truncated > high) {
      throw new RangeError(what + ' must be a number from ' + low + ' to ' + high + ', not ' + value);
    }
    return truncated;
  }

  function seconds(value, what) {
    var number = finiteNumber(value, what);
    if (number < 0) throw new RangeError(what + ' must not be negative');
    return number;
  }

  var eventTypes = {
    drawRect: 1, mouseDown: 2, mouseUp: 3, mouseMoved: 4, mouseEntered: 5, mouseExited: 6,
    mouseDragged: 7, keyDown: 8, keyUp: 9, flagsChanged: 10, focusChanged: 11,
    windowFocusChanged: 12, scrollWheel: 13, textInput: 14
  };

  define('scriptArgs', scriptArgs);
  define('defaultBundle', defaultBundle === '' ? null : defaultBundle);

  define('NPNV', Object.freeze({
    javascriptEnabledBool: 4, WindowNPObject: 15, PluginElementNPObject: 16, privateModeBool: 18,
    supportsQuickDrawBool: 2000, supportsCoreGraphicsBool: 2001, supportsOpenGLBool: 2002,
    supportsCoreAnimationBool: 2003, supportsInvalidatingCoreAnimationBool: 2004,
    supportsCarbonBool: 3000, supportsCocoaBool: 3001
  }));
  define('NPPV', Object.freeze({ pluginDrawingModel: 1000, pluginEventModel: 1001 }));

  define('embed', function embed(params) {
    if (params === undefined) params = {};
    if (typeof params !== 'object' || params === null) throw new TypeError('embed: the parameters must be an object');
    var bundle = params.bundle !== undefined ? String(params.bundle) : global.defaultBundle;
    if (!bundle) throw new Error('embed: no bundle chosen (give params.bundle, --bundle NAME or LB_BUNDLE)');
    var names = [], values = [];
    Object.keys(params).forEach(function (key) {
      if (key === 'bundle') return;
      names.push(key);
      values.push(String(params[key]));
    });
    var width = params.width === undefined ? 300 : integerIn(params.width, 0, 65535, 'embed: width');
    var height = params.height === undefined ? 150 : integerIn(params.height, 0, 65535, 'embed: height');
    var type = params.type === undefined ? '' : String(params.type);
    return native.embed(bundle, names, values, width, height, type, params);
  });

  define('destroy', function destroy(object) { return native.destroy(object); });

  define('setWindow', function setWindow(object, width, height) {
    return native.setWindow(object, integerIn(width, 0, 65535, 'setWindow: width'),
                            integerIn(height, 0, 65535, 'setWindow: height'));
  });

  define('sendEvent', function sendEvent(object, event) {
    if (typeof event !== 'object' || event === null) throw new TypeError('sendEvent: the event must be an object');
    var type = typeof event.type === 'number' ? integerIn(event.type, 1, 14, 'sendEvent: the type')
        : Object.prototype.hasOwnProperty.call(eventTypes, event.type) ? eventTypes[event.type] : undefined;
    if (type === undefined) throw new TypeError('sendEvent: unknown event type ' + event.type);
    function field(name, fallback) {
      return event[name] === undefined ? fallback : finiteNumber(event[name], 'sendEvent: ' + name);
    }
    function integerField(name, fallback, low, high) {
      return event[name] === undefined ? fallback : truncatedIn(event[name], low, high, 'sendEvent: ' + name);
    }
    var pressOrRelease = type === 2 || type === 3;
    // The ranges of the event record's fields: 32-bit button and click count, unsigned 32-bit
    // modifier flags, unsigned 16-bit key code.
    return native.sendEvent(object, type, [
      field('x', 0), field('y', 0), integerField('button', 0, -2147483648, 2147483647),
      integerField('clicks', pressOrRelease ? 1 : 0, -2147483648, 2147483647),
      integerField('modifiers', 0, 0, 4294967295), field('deltaX', 0), field('deltaY', 0), field('deltaZ', 0),
      integerField('keyCode', 0, 0, 65535), event.isRepeat ? 1 : 0, event.hasFocus ? 1 : 0,
      field('width', 0), field('height', 0)
    ]);
  });

  define('runLoop', function runLoop(time) { return native.runLoop(seconds(time, 'runLoop: the time')); });
  define('runUntilIdle', function runUntilIdle() { return native.runUntilIdle(); });
  define('waitFor', function waitFor(condition, timeout) {
    if (typeof condition !== 'function') throw new TypeError('waitFor: the condition must be a function');
    return native.waitFor(condition, seconds(timeout === undefined ? 5 : timeout, 'waitFor: the timeout'));
  });
  define('setClock', function setClock(mode) {
    if (mode !== 'virtual' && mode !== 'real') throw new TypeError('setClock: "virtual" or "real"');
    native.setClock(mode === 'virtual');
  });
  define('now', function now() { return native.now(); });

  function joined(args) {
    return Array.prototype.map.call(args, function (arg) { return String(arg); }).join(' ');
  }
  define('print', function print() { native.write(joined(arguments), false); });
  define('printError', function printError() { native.write(joined(arguments), true); });

  define('userAgent', function userAgent(text) {
    return native.userAgent(text === undefined ? undefined : String(text));
  });
  define('browserValue', function browserValue(variable, answer) {
    if (answer !== true && answer !== false && answer !== null) {
      throw new TypeError('browserValue: the answer must be true, false or null (the query fails)');
    }
    native.browserValue(integerIn(variable, 0, 0x7fffffff, 'browserValue: the variable'), answer);
  });

  define('setValues', function setValues(object) { return native.setValues(object); });
  define('invalidations', function invalidations(object) { return native.invalidations(object); });
  // The plug-in's repaint tick asks its layers for a display, then invalidates its area.
  define('waitForRepaint', function waitForRepaint(object, timeout) {
    var count = native.invalidations(object).count;
    return global.waitFor(function () { return native.invalidations(object).count > count; }, timeout);
  });
  // The engine's play paused with its frames up to `frames` (by default those it has sent) handed over.
  define('waitForPausedFrames', function waitForPausedFrames(handle, frames, timeout) {
    var engine = global.engine;
    var sent = frames === undefined ? engine.playInfo(handle).frames : frames;
    return global.waitFor(function () {
      var info = engine.playInfo(handle);
      return info !== null && info.paused && info.frames === sent && !info.delivering;
    }, timeout);
  });
  define('hasLayer', function hasLayer(object) { return native.hasLayer(object); });
  define('snapshot', function snapshot(object, path) {
    if (typeof path !== 'string' || path === '') throw new TypeError('snapshot: the path of a PNG file');
    return native.snapshot(object, path);
  });
  define('readPixel', function readPixel(image, x, y) {
    if (typeof image !== 'object' || image === null || image.pixels === undefined) {
      throw new TypeError('readPixel: not a snapshot');
    }
    var at = (integerIn(y, 0, image.height - 1, 'readPixel: y') * image.width +
              integerIn(x, 0, image.width - 1, 'readPixel: x')) * 4;
    return { red: image.pixels[at], green: image.pixels[at + 1], blue: image.pixels[at + 2],
             alpha: image.pixels[at + 3] };
  });
  define('colourIn', function colourIn(image, left, right, top, bottom, colour) {
    for (var y = top; y <= bottom; ++y) {
      for (var x = left; x <= right; ++x) {
        var p = readPixel(image, x, y);
        if (p.red === colour[0] && p.green === colour[1] && p.blue === colour[2]) return true;
      }
    }
    return false;
  });
  define('urlRequests', function urlRequests() { return native.urlRequests(); });
  define('statusTexts', function statusTexts() { return native.statusTexts(); });
  define('cursor', function cursor() { return native.cursor(); });

  function show(value) {
    if (typeof value === 'string') return JSON.stringify(value);
    try { return String(value); } catch (e) { return Object.prototype.toString.call(value); }
  }
  define('assert', function assert(condition, message) {
    if (!condition) throw new Error('assertion failed' + (message ? ': ' + message : ''));
  });
  define('assertEqual', function assertEqual(actual, expected, message) {
    if (actual !== expected && !(actual !== actual && expected !== expected)) {
      throw new Error((message ? message + ': ' : '') + 'expected ' + show(expected) + ', got ' + show(actual));
    }
  });
  define('assertThrows', function assertThrows(action, pattern, message) {
    try {
      action();
    } catch (error) {
      if (pattern && !pattern.test(String(error && error.message))) {
        throw new Error((message ? message + ': ' : '') + 'error ' + show(error && error.message) +
                        ' does not match ' + pattern);
      }
      return error;
    }
    throw new Error((message ? message + ': ' : '') + 'expected a throw');
  });
}))JS";

}  // namespace lbhost

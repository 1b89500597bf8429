#!/usr/bin/env python3
"""The demo's web side on 127.0.0.1: files of a folder (the version files and packages of the
resource host) and answers chosen by path and query (the server API: version check, server list,
game-state query), written in a JSON route table.

    demo_http.py [--port N] [--port-file FILE] [--root DIR] [--routes FILE] [--var NAME=VALUE ...]
                 [--timeout SECONDS]

Prints "demo http listening on 127.0.0.1:PORT" first (port 0 takes a free one; --port-file also
writes the port to a file), then one line per request. It runs until SIGINT or SIGTERM.

A request with a Content-Length that is not a number or is negative, or with a NUL in its path, is
answered 400; a connection that sends nothing for --timeout seconds (10) is closed, one whose body
stops coming is answered 408. Characters of the target that are not printable (line breaks) are
written to the log escaped, and a client that goes away early costs one log line.

A route table is a JSON list of objects:
    {"path": "/api", "query": {"op": "serverlist"}, "status": 200,
     "type": "application/json", "body": {...} or "text"}
The first route whose path is the request's path and whose query values all appear in the
request answers; "{NAME}" in a body becomes the value of --var NAME=VALUE. Values of parameters
that carry secrets (key, sign, salt, randnum, token, password) are not written to the log.
"""

import argparse
import http.server
import json
import os
import signal
import sys
import urllib.parse

SECRET_PARAMETERS = {"key", "sign", "salt", "randnum", "token", "password", "pwd", "signature"}
DEFAULT_TIMEOUT = 10


def escaped(text):
    """The text with every character that is not printable (line breaks, NUL, other controls)
    written as a backslash escape, so that it stays on its own log line."""
    return "".join(c if c.isprintable() else c.encode("unicode_escape").decode("ascii") for c in text)


def logged_target(target):
    """The request target with the values of secret parameters replaced by '*', escaped."""
    parts = urllib.parse.urlsplit(target)
    pairs = urllib.parse.parse_qsl(parts.query, keep_blank_values=True)
    shown = "&".join(f"{name}={'*' if name.lower() in SECRET_PARAMETERS else value}" for name, value in pairs)
    return escaped(parts.path + ("?" + shown if shown else ""))


def load_routes(path, variables):
    if not path:
        return []
    with open(path, encoding="utf-8") as f:
        routes = json.load(f)
    if not isinstance(routes, list):
        raise ValueError(f"{path}: the route table must be a JSON list")
    for route in routes:
        body = route.get("body", "")
        text = body if isinstance(body, str) else json.dumps(body, ensure_ascii=False)
        for name, value in variables.items():
            text = text.replace("{" + name + "}", value)
        route["_bytes"] = text.encode("utf-8")
    return routes


def make_handler(root, routes, idle_timeout):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "demo-http"
        # Every read and write of the connection: an idle connection is closed after this long.
        timeout = idle_timeout

        def log_message(self, fmt, *args):
            pass

        def refuse(self, status, reason):
            """Answers and closes the connection (what follows on it cannot be read as a request)."""
            self.close_connection = True
            self.answer(status, "text/plain", reason.encode("ascii"))

        def answer(self, status, content_type, body):
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command != "HEAD":
                self.wfile.write(body)
            print(f"demo http: {self.command} {logged_target(self.path)} -> {status} ({len(body)} bytes)", flush=True)

        def find_route(self, path, query):
            for route in routes:
                if route.get("path") != path:
                    continue
                wanted = route.get("query", {})
                if all(str(value) in query.get(name, []) for name, value in wanted.items()):
                    return route
            return None

        def do_GET(self):
            parts = urllib.parse.urlsplit(self.path)
            query = urllib.parse.parse_qs(parts.query, keep_blank_values=True)
            path = urllib.parse.unquote(parts.path)
            if "\0" in path:
                return self.refuse(400, "bad path")
            if self.command == "POST":
                length = (self.headers.get("Content-Length") or "0").strip()
                if not (length.isascii() and length.isdigit()):
                    return self.refuse(400, "bad Content-Length")
                try:
                    body = self.rfile.read(min(int(length), 1 << 20)).decode("utf-8", "replace")
                except TimeoutError:
                    return self.refuse(408, "the body did not come")
                for name, values in urllib.parse.parse_qs(body, keep_blank_values=True).items():
                    query.setdefault(name, []).extend(values)
            route = self.find_route(path, query)
            if route is not None:
                return self.answer(int(route.get("status", 200)), route.get("type", "application/json"),
                                   route["_bytes"])
            if root:
                # Only files inside the root folder are served.
                full = os.path.realpath(os.path.join(root, path.lstrip("/")))
                if full.startswith(os.path.realpath(root) + os.sep) and os.path.isfile(full):
                    with open(full, "rb") as f:
                        return self.answer(200, "application/octet-stream", f.read())
            self.answer(404, "text/plain", b"not found")

        do_POST = do_GET
        do_HEAD = do_GET

    return Handler


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        """A client that closed early or timed out is one log line; anything else a traceback."""
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError)):
            print(f"demo http: connection from port {client_address[1]} ended early ({type(error).__name__})",
                  flush=True)
        else:
            super().handle_error(request, client_address)


def stop(*_):
    raise KeyboardInterrupt


def main():
    parser = argparse.ArgumentParser(description="The demo's web side on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--port-file")
    parser.add_argument("--root")
    parser.add_argument("--routes")
    parser.add_argument("--var", action="append", default=[])
    parser.add_argument("--timeout", type=float, default=DEFAULT_TIMEOUT)
    args = parser.parse_args()
    variables = {}
    for item in args.var:
        name, _, value = item.partition("=")
        variables[name] = value
    try:
        routes = load_routes(args.routes, variables)
    except (OSError, ValueError) as error:
        print(f"demo http: {error}", file=sys.stderr)
        return 2
    if not 0 < args.timeout <= 3600:
        print("demo http: --timeout takes 0 to 3600 seconds", file=sys.stderr)
        return 2
    server = Server(("127.0.0.1", args.port), make_handler(args.root, routes, args.timeout))
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(f"{port}\n")
        os.replace(args.port_file + ".tmp", args.port_file)
    print(f"demo http listening on 127.0.0.1:{port}", flush=True)
    signal.signal(signal.SIGTERM, stop)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
